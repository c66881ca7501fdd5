#include "Notes/Records/NoteText.h"

NoteText::NoteText(const QString& text) : m_utf8(text.toUtf8())
{
    // The conversion leaves room for three bytes a character.
    m_utf8.squeeze();
}

QString NoteText::start(qsizetype characters) const
{
    // No character takes more than four bytes; the cut does not split one.
    qsizetype cut = characters * 4;
    if (m_utf8.size() <= cut)
        return toString();
    while (cut > 0 && (uchar(m_utf8.at(cut)) & 0xC0) == 0x80)
        --cut;
    return QString::fromUtf8(QByteArrayView(m_utf8).first(cut));
}
