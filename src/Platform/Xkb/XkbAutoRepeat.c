/*
 * Looks for the XKB extension, announces the client's XKB version, then sets one per-client flag;
 * each reply is awaited and freed unread, so the caller learns of no error.
 */
#include "Platform/Xkb/XkbAutoRepeat.h"

#include <stdlib.h>
#include <xcb/xkb.h>

void askForDetectableAutoRepeat(xcb_connection_t* xcb)
{
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(xcb, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return;
    free(xcb_xkb_use_extension_reply(
        xcb, xcb_xkb_use_extension(xcb, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), NULL));
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    free(xcb_xkb_per_client_flags_reply(
        xcb, xcb_xkb_per_client_flags(xcb, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), NULL));
}
