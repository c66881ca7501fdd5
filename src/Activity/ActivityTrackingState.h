// Whether the tracker may record: not yet (no settings record), yes, paused by the user, or
// held off by private mode, which wins over the tracking switch.
#pragma once

enum class ActivityTrackingState { preparing, active, paused, privateMode };
