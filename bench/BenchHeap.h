// The heap the process holds: the bytes in use in malloc's arenas and in the blocks it maps on
// their own (the large ones), which the resident set hides behind memory freed earlier.
#pragma once

#include <QFile>
#include <QtGlobal>
#include <malloc.h>

inline qint64 heapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// A size the kernel reports for the process in /proc/self/status ("VmRSS:", "VmHWM:"), in MB.
inline double processStatusMB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).simplified().split(' ').first().toDouble() / 1024.0;
    return 0;
}
