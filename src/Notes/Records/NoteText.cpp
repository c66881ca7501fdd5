#include "Notes/Records/NoteText.h"

#include <algorithm>

NoteText::NoteText(const QString& text) : m_utf8(text.toUtf8())
{
    // The conversion leaves room for three bytes a character.
    m_utf8.squeeze();
}

QString NoteText::start(qsizetype characters) const
{
    // The lead byte of a character tells its length; one of four bytes is two UTF-16 units.
    qsizetype units = 0;
    qsizetype cut = 0;
    while (cut < m_utf8.size() && units < characters) {
        const uchar lead = uchar(m_utf8.at(cut));
        const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        units += length == 4 ? 2 : 1;
        cut += length;
    }
    return QString::fromUtf8(QByteArrayView(m_utf8).first(std::min(cut, m_utf8.size())));
}
