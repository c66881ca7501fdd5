/*
 * Pairs a verse's original words with the glosses in its syntax record. segments cuts the record
 * into surfaces and optional fields, and skeleton reduces both sides to bare letters so that
 * accents and punctuation don't prevent a match. contextualGlosses then walks the tokens in order
 * with a cursor that only moves forward, so a segment is used for at most one token.
 */
#include "Bible/Presentation/BibleInterlinearGlossParser.h"

#include "Model/Common/SearchFolding.h"

namespace BibleInterlinearGlossParser {

namespace {

// How many starting segments are tried for a token: with the cursor at 2, starts 2 to 5.
inline constexpr qsizetype searchWindow = 4;

std::optional<QString> field(const QStringList& fields, const QString& prefix)
{
    // The first field with the prefix wins. A missing field gives nullopt, and so does a bare
    // "glosa", because segments has already trimmed the space the prefix needs.
    for (const QString& piece : fields)
        if (piece.startsWith(prefix)) {
            QString value = piece.mid(prefix.size());
            while (value.startsWith(u' '))
                value.remove(0, 1);
            while (value.endsWith(u' '))
                value.chop(1);
            return value;
        }
    return std::nullopt;
}

QString glossText(const QList<Segment>& matched)
{
    QStringList glosses;
    for (const Segment& segment : matched) {
        if (!segment.gloss)
            continue;
        QString gloss = segment.gloss->trimmed();
        if (gloss.isEmpty() || gloss == QLatin1String("-"))
            continue;
        if (gloss == QLatin1String("(et)"))
            gloss = QStringLiteral("[object marker]");
        else
            gloss.replace(u'.', u' ');
        glosses.append(gloss);
    }
    // A matched word with no usable gloss gets an em dash, so it still has an entry, unlike an
    // unmatched one. "he.created" reads "he created".
    return glosses.isEmpty() ? QString(QChar(0x2014)) : glosses.join(u' ');
}

} // namespace

QList<Segment> segments(const QString& maculaContent)
{
    QList<Segment> found;
    for (const QString& piece : maculaContent.split(QStringLiteral(" | "))) {
        QStringList fields = piece.split(QStringLiteral("; "));
        for (QString& value : fields)
            value = value.trimmed();
        // A piece without a surface is skipped, so empty content yields no segments.
        if (fields.isEmpty() || fields.first().isEmpty())
            continue;
        found.append({fields.first(), field(fields, QStringLiteral("lema ")),
                      field(fields, QStringLiteral("glosa "))});
    }
    return found;
}

QString skeleton(const QString& text)
{
    QString kept;
    // Whole code points are tested, so a letter outside the basic plane is not split into
    // surrogate halves.
    for (const char32_t scalar : SearchFolding::folded(text).toUcs4()) {
        const auto category = QChar::category(scalar);
        const bool isMark = category == QChar::Mark_NonSpacing ||
                            category == QChar::Mark_SpacingCombining ||
                            category == QChar::Mark_Enclosing;
        if (QChar::isLetter(scalar) && !isMark)
            kept.append(QString::fromUcs4(&scalar, 1));
    }
    return kept;
}

QHash<QString, QString> contextualGlosses(const QList<BibleKit::OriginalToken>& tokens,
                                          const QString& maculaContent)
{
    const QList<Segment> all = segments(maculaContent);
    QHash<QString, QString> glosses;
    if (all.isEmpty())
        return glosses;
    QList<QString> skeletons;
    for (const Segment& segment : all)
        skeletons.append(skeleton(segment.surface));
    qsizetype cursor = 0;
    for (const BibleKit::OriginalToken& token : tokens) {
        const QString key = skeleton(token.surface);
        // A token without letters is passed over and leaves the cursor where it is.
        if (key.isEmpty())
            continue;
        const qsizetype last = std::min(cursor + searchWindow, all.size());
        for (qsizetype start = cursor; start < last; ++start) {
            QString accumulated;
            qsizetype end = start;
            bool matched = false;
            // Joins segments until they spell the token. For key "abc" and skeletons "ab", "c",
            // the first is a prefix, so the run grows and matches at the second. The run may pass
            // the window, which limits only its start. A segment without letters cannot open a
            // run, but inside one it adds nothing and the run goes on.
            while (true) {
                accumulated += skeletons.at(end);
                if (accumulated == key) {
                    matched = true;
                    break;
                }
                if (accumulated.isEmpty() || !key.startsWith(accumulated) || end + 1 >= all.size())
                    break;
                ++end;
            }
            if (matched) {
                glosses.insert(token.id, glossText(all.mid(start, end - start + 1)));
                // Only a match moves the cursor; after a miss, the next token tries the same
                // segments again.
                cursor = end + 1;
                break;
            }
        }
    }
    return glosses;
}

} // namespace BibleInterlinearGlossParser
