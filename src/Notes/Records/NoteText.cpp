#include "Notes/Records/NoteText.h"

NoteText::NoteText(const QString& text) : m_utf8(text.toUtf8())
{
    // The conversion leaves room for three bytes a character.
    m_utf8.squeeze();
}

QString NoteText::start(qsizetype characters) const
{
    // Most notes take a little over a byte a character: a first guess goes through the
    // decoder's fast path, and only a text of wider characters is decoded again at the widest,
    // four bytes a character. No cut splits a character.
    for (const qsizetype bytes : {characters + characters / 4 + 4, characters * 4}) {
        if (m_utf8.size() <= bytes)
            break;
        qsizetype cut = bytes;
        while (cut > 0 && (uchar(m_utf8.at(cut)) & 0xC0) == 0x80)
            --cut;
        QString start = QString::fromUtf8(QByteArrayView(m_utf8).first(cut));
        if (start.size() >= characters)
            return start;
    }
    return toString();
}
