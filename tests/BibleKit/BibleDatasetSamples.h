// The distinct morphology codes and word forms of the real Hebrew Bible (OSHB) and Greek New
// Testament (UGNT) files, read from the datasets beside the checkout; empty when they are not
// there, so the tables over them skip.
#pragma once

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace BibleKit {

struct BibleDatasetSample {
    // Code or word to how often it occurs.
    QHash<QString, qint64> hebrewCodes;
    QHash<QString, qint64> hebrewWords;
    QHash<QString, qint64> greekCodes;
    QHash<QString, qint64> greekWords;

    bool isEmpty() const { return hebrewCodes.isEmpty() || greekCodes.isEmpty(); }

    static const BibleDatasetSample& shared()
    {
        static const BibleDatasetSample sample = read();
        return sample;
    }

private:
    static void collect(const QString& folder, const QString& filter,
                        const QRegularExpression& pattern, QHash<QString, qint64>& words,
                        QHash<QString, qint64>& codes)
    {
        const QDir dir(QDir(QStringLiteral(ORV_BIBLE_DATA_DIR)).filePath(folder));
        for (const QString& name : dir.entryList({filter}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                ++words[match.captured(QStringLiteral("word"))];
                ++codes[match.captured(QStringLiteral("code"))];
            }
        }
    }

    static BibleDatasetSample read()
    {
        BibleDatasetSample sample;
        // <w lemma="…" morph="HR/Ncfsa" id="…">בְּ/רֵאשִׁ֖ית</w>
        collect(QStringLiteral("oshb-wlc/wlc"), QStringLiteral("*.xml"),
                QRegularExpression(QStringLiteral(
                    R"re(<w [^>]*\bmorph="(?<code>[^"]+)"[^>]*>(?<word>[^<]+)</w>)re")),
                sample.hebrewWords, sample.hebrewCodes);
        // \w ἀρχῇ|lemma="ἀρχή" strong="G07460" x-morph="Gr,N,,,,,DFS,"\w*
        collect(QStringLiteral("unfoldingword-ugnt"), QStringLiteral("*.usfm"),
                QRegularExpression(
                    QStringLiteral(R"re(\\w (?<word>[^|\\]+)\|[^\\]*x-morph="(?<code>[^"]+)")re")),
                sample.greekWords, sample.greekCodes);
        return sample;
    }
};

} // namespace BibleKit
