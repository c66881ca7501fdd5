// What each icon covers when drawn at a pixel size, rendered once and, given a file, kept there
// between runs: a start then draws its symbols without parsing an icon. An entry of the file
// serves only while its icon's bytes are those it was rendered from.
#pragma once

#include "DesignSystem/Icons/SymbolCoverageFile.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace Platform {
class WorkAhead;
}

namespace DesignSystem {

class SymbolCoverage {
public:
    // Without a file, what is rendered is kept for the process alone. Given one, it is read on a
    // worker begun here, and joined by the first call that needs it.
    explicit SymbolCoverage(QString filePath = {});
    ~SymbolCoverage();
    SymbolCoverage(const SymbolCoverage&) = delete;
    SymbolCoverage& operator=(const SymbolCoverage&) = delete;

    // The coverage (Format_Alpha8) of `iconFile`'s drawing fitted into `size`: from memory,
    // from the file (read on the first call) or rendered now. Empty for an empty size. Only a
    // bundled icon (a resource path) is kept in the file or drawn from it.
    QImage of(const QString& iconFile, const QSize& size);
    // Rendered since the file was last read or written.
    bool hasUnsaved() const { return m_unsaved; }
    // Writes what the file held and this process rendered, less the entries whose icon changed
    // or went, atomically and owner-only (making the folder again if it went); why it could not,
    // in the system's words, or empty.
    QString save();

private:
    struct Key {
        QString iconFile;
        QSize size;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed)
    {
        return qHashMulti(seed, key.iconFile, key.size.width(), key.size.height());
    }

    // The file's entries and the digests of the icons they were rendered from.
    struct FileContent {
        QList<SymbolCoverageFile::Entry> entries;
        QHash<QString, QByteArray> iconDigests;
    };
    static FileContent readFile(const QString& path);
    static QByteArray bundledIconDigest(const QString& iconFile);

    void readFileOnce();
    const QByteArray& iconDigest(const QString& iconFile);
    QImage rendered(const QString& iconFile, const QSize& size);

    const QString m_filePath;
    bool m_fileRead = false;
    bool m_unsaved = false;
    QHash<Key, SymbolCoverageFile::Entry> m_entries;
    QSet<Key> m_used; // asked for in this run
    QHash<QString, QByteArray> m_iconDigests;
    QHash<QString, std::shared_ptr<QSvgRenderer>> m_renderers;
    FileContent m_readAhead;
    std::unique_ptr<Platform::WorkAhead> m_fileReading;
};

} // namespace DesignSystem
