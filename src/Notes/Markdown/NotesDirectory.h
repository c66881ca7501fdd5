// An open folder beneath a chosen root, reached one name at a time without following links, so
// that no name from outside (a stored id, a draft file) can lead out of the root. Owns its
// descriptor. The file operations are relative to it.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

class NotesDirectory {
public:
    // The root itself (which may be a link: the user chose it), then each name beneath it;
    // none when any step is missing, a link, not a folder, "." or "..". `error` gets errno.
    static std::optional<NotesDirectory> open(const QString& root, const QStringList& names,
                                              int* error = nullptr);

    NotesDirectory(NotesDirectory&& other) noexcept;
    NotesDirectory& operator=(NotesDirectory&& other) noexcept;
    NotesDirectory(const NotesDirectory&) = delete;
    NotesDirectory& operator=(const NotesDirectory&) = delete;
    ~NotesDirectory();

    int fd() const { return m_fd; }

    // A name that stays in this folder: not empty, no "/", no NUL, not "." or "..".
    static bool isPlainName(const QString& name);

    struct Entry {
        QString name;
        bool isFolder = false;
        // The name on disk is not UTF-8: `name` shows it, but cannot open it again.
        bool nameIsUndecodable = false;
    };
    // The folders and regular files in it, links left out, sorted by name.
    QList<Entry> entries() const;

private:
    explicit NotesDirectory(int fd) : m_fd(fd) {}
    int m_fd = -1;
};
