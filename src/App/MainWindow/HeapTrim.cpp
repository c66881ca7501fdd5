/*
 * Calls malloc_trim from one wait that pageLeft starts with the quiet delay.
 */
#include "App/MainWindow/HeapTrim.h"

#include <malloc.h>

HeapTrim::HeapTrim(Platform::Timers& timers, QObject* context)
    : m_wait(timers.wait(context, [] { malloc_trim(0); }))
{
}

void HeapTrim::pageLeft()
{
    m_wait->start(quiet);
}
