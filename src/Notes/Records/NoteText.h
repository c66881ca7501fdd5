// A note's text as UTF-8, the form its file keeps it in: a listing holds the text of every note
// of the chosen folders, and UTF-8 keeps text in Latin script in about half the room of a
// QString. Copies share it.
#pragma once

#include <QByteArray>
#include <QString>

class NoteText {
public:
    NoteText() = default;
    // Implicit: a note's text is given as the editor and the files' readers hold it.
    NoteText(const QString& text);

    QString toString() const { return QString::fromUtf8(m_utf8); }
    const QByteArray& utf8() const { return m_utf8; }
    bool isEmpty() const { return m_utf8.isEmpty(); }
    // The start of the text, its first `characters` UTF-16 units at least (all of a shorter
    // text), decoded alone: a row's preview needs no more of a note.
    QString start(qsizetype characters) const;

    bool operator==(const NoteText& other) const { return m_utf8 == other.m_utf8; }

private:
    QByteArray m_utf8;
};
