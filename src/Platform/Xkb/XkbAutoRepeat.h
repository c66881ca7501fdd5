// The one XKB request the hot key makes. XKB's header names a field `explicit`, which C++
// reserves, so the request is made from C (XkbAutoRepeat.c) and only declared here.
#pragma once

#include <xcb/xcb.h>

#ifdef __cplusplus
extern "C" {
#endif

// Asks the server to send the repeats of a held key as presses without releases between them.
// Nothing changes on a server without the XKB extension.
void askForDetectableAutoRepeat(xcb_connection_t* xcb);

#ifdef __cplusplus
}
#endif
