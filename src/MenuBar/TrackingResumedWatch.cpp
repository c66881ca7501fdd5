/*
 * Compares each tracking flag with the one before it and reports a change from off to on.
 */
#include "MenuBar/TrackingResumedWatch.h"

bool TrackingResumedWatch::observe(std::optional<bool> trackingEnabled)
{
    const std::optional<bool> old = m_last;
    const bool hadBaseline = m_hasBaseline;
    m_last = trackingEnabled;
    m_hasBaseline = true;
    return hadBaseline && old == false && trackingEnabled == true;
}
