// The identity of a record across devices and exports: a new random (version 4) UUID in its
// 36-character upper-case form. The bits come from the process's securely seeded generator
// rather than from the system's entropy source for each ID, which costs a system call or a
// hardware draw every time and dominates writing many records at once.
#pragma once

#include <QRandomGenerator>
#include <QString>

inline QString newStableID()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    uchar bytes[16];
    for (int i = 0; i < 16; ++i)
        bytes[i] = uchar(words[i / 4] >> (8 * (3 - i % 4)));
    bytes[6] = uchar((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = uchar((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    static constexpr char digits[] = "0123456789ABCDEF";
    QString text(36, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *out++ = u'-';
        *out++ = QLatin1Char(digits[bytes[i] >> 4]);
        *out++ = QLatin1Char(digits[bytes[i] & 0x0f]);
    }
    return text;
}
