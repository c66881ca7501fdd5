// The heap the process holds: the bytes in use in malloc's arenas and in the blocks it maps on
// their own (the large ones), which the resident set hides behind memory freed earlier.
#pragma once

#include <QtGlobal>
#include <malloc.h>

inline qint64 heapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}
