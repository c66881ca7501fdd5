// The identity of a record across devices and exports: a new random (version 4) UUID in its
// 36-character upper-case form. The bits come from the process's securely seeded generator
// rather than from the system's entropy source for each ID, which costs a system call or a
// hardware draw every time and dominates writing many records at once.
#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QUuid>

inline QString newStableID()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    QUuid id;
    id.data1 = words[0];
    id.data2 = ushort(words[1] >> 16);
    id.data3 = ushort((words[1] & 0x0fffu) | 0x4000u);       // version 4
    id.data4[0] = uchar(((words[2] >> 24) & 0x3fu) | 0x80u); // RFC 4122 variant
    for (int i = 1; i < 8; ++i)
        id.data4[i] = uchar(i < 4 ? words[2] >> (8 * (3 - i)) : words[3] >> (8 * (7 - i)));
    return id.toString(QUuid::WithoutBraces).toUpper();
}
