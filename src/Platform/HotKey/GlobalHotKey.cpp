#include "Platform/HotKey/GlobalHotKey.h"

#include "Platform/Core/Result.h"
#include "Platform/Desktop/WaylandSession.h"
#include "Platform/Desktop/X11WindowActivation.h"
#include "Platform/Xkb/XkbAutoRepeat.h"

#include <QList>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdlib>

namespace Platform {

namespace {

// X11 key symbols (from the X protocol's keysym table).
constexpr xcb_keysym_t keysymN = 0x006e;
constexpr xcb_keysym_t keysymSuperLeft = 0xffeb;
constexpr xcb_keysym_t keysymSuperRight = 0xffec;
constexpr xcb_keysym_t keysymNumLock = 0xff7f;

// The modifier bits that hold `keysyms` in the server's modifier map; `fallback` when no
// modifier holds them.
uint16_t modifierMask(xcb_connection_t* xcb, xcb_key_symbols_t* symbols,
                      std::initializer_list<xcb_keysym_t> keysyms, uint16_t fallback)
{
    xcb_get_modifier_mapping_reply_t* reply =
        xcb_get_modifier_mapping_reply(xcb, xcb_get_modifier_mapping(xcb), nullptr);
    if (!reply)
        return fallback;
    const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    uint16_t mask = 0;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t keycode = keycodes[modifier * perModifier + i];
            if (keycode == 0)
                continue;
            const xcb_keysym_t keysym = xcb_key_symbols_get_keysym(symbols, keycode, 0);
            if (std::find(keysyms.begin(), keysyms.end(), keysym) != keysyms.end())
                mask |= uint16_t(1u << modifier);
        }
    }
    std::free(reply);
    return mask ? mask : fallback;
}

QList<xcb_keycode_t> keycodesOf(xcb_key_symbols_t* symbols, xcb_keysym_t keysym)
{
    QList<xcb_keycode_t> found;
    xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
    for (xcb_keycode_t* keycode = keycodes; keycode && *keycode != XCB_NO_SYMBOL; ++keycode)
        found.append(*keycode);
    std::free(keycodes);
    return found;
}

} // namespace

// Our own connection to the X server and the grabs made on it. Closing the connection would
// release the grabs anyway; they are released explicitly so that the server knows at once.
class GlobalHotKey::Connection {
public:
    ~Connection()
    {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
        if (!xcb_connection_has_error(xcb))
            ungrab();
        xcb_disconnect(xcb);
    }

    // Grabs every lock variant of the key; the first refusal's X error code, or 0. After a
    // refusal the connection is dropped, and the grabs made with it go too.
    int grab()
    {
        QList<xcb_void_cookie_t> cookies;
        for (const uint16_t variant : lockVariants()) {
            for (const xcb_keycode_t keycode : keycodes) {
                cookies.append(xcb_grab_key_checked(xcb, 1, root, modifiers | variant, keycode,
                                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            }
        }
        int refusal = 0;
        for (const xcb_void_cookie_t cookie : cookies) {
            if (xcb_generic_error_t* error = xcb_request_check(xcb, cookie)) {
                if (refusal == 0)
                    refusal = error->error_code;
                std::free(error);
            }
        }
        return refusal;
    }

    bool isOurKey(xcb_keycode_t keycode) const { return keycodes.contains(keycode); }
    bool isOurChord(uint16_t state) const { return (state & ~lockMasks()) == modifiers; }

    xcb_connection_t* xcb = nullptr;
    xcb_window_t root = 0;
    QList<xcb_keycode_t> keycodes;
    uint16_t modifiers = 0;
    uint16_t numLock = 0;
    QSocketNotifier* notifier = nullptr;

private:
    uint16_t lockMasks() const { return uint16_t(XCB_MOD_MASK_LOCK | numLock); }
    QList<uint16_t> lockVariants() const
    {
        return {0, uint16_t(XCB_MOD_MASK_LOCK), numLock, lockMasks()};
    }
    // Only our own grabs go: a client cannot release another's.
    void ungrab()
    {
        for (const uint16_t variant : lockVariants()) {
            for (const xcb_keycode_t keycode : keycodes)
                xcb_ungrab_key(xcb, keycode, root, modifiers | variant);
        }
        // A round trip, so the key is free for another program once this returns.
        std::free(xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr));
    }
};

GlobalHotKey::GlobalHotKey(QObject* parent) : QObject(parent) {}

GlobalHotKey::~GlobalHotKey() = default;

bool GlobalHotKey::isGrabbed() const
{
    return m_connection != nullptr;
}

Result<void, HotKeyFailure> GlobalHotKey::grab()
{
    if (m_connection)
        return {};
    using Kind = HotKeyFailure::Kind;
    if (isWaylandSession())
        return failure(HotKeyFailure{Kind::NoKeyboardAccess, HotKeyFailure::waylandSessionStatus});

    auto connection = std::make_unique<Connection>();
    int screenNumber = 0;
    connection->xcb = xcb_connect(nullptr, &screenNumber);
    if (const int error = xcb_connection_has_error(connection->xcb))
        return failure(HotKeyFailure{Kind::NoKeyboardAccess, error});
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection->xcb));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    connection->root = screens.data->root;

    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection->xcb);
    connection->keycodes = keycodesOf(symbols, keysymN);
    connection->modifiers = uint16_t(
        XCB_MOD_MASK_SHIFT | modifierMask(connection->xcb, symbols,
                                          {keysymSuperLeft, keysymSuperRight}, XCB_MOD_MASK_4));
    connection->numLock = modifierMask(connection->xcb, symbols, {keysymNumLock}, XCB_MOD_MASK_2);
    xcb_key_symbols_free(symbols);
    // A keyboard without an N key: nothing could ever press it.
    if (connection->keycodes.isEmpty())
        return failure(HotKeyFailure{Kind::NoKeyboardAccess, 0});

    if (const int refusal = connection->grab())
        return failure(HotKeyFailure{Kind::Taken, refusal});
    askForDetectableAutoRepeat(connection->xcb);

    connection->notifier =
        new QSocketNotifier(xcb_get_file_descriptor(connection->xcb), QSocketNotifier::Read, this);
    connect(connection->notifier, &QSocketNotifier::activated, this, &GlobalHotKey::readEvents);
    m_connection = std::move(connection);
    m_held = false;
    // Replies read above may have brought events along, which the socket will not announce.
    QMetaObject::invokeMethod(this, &GlobalHotKey::readEvents, Qt::QueuedConnection);
    return {};
}

void GlobalHotKey::ungrab()
{
    m_connection.reset();
}

void GlobalHotKey::readEvents()
{
    if (!m_connection)
        return;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection->xcb)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
            const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
            if (m_connection->isOurKey(key->detail)) {
                const bool firstPress =
                    type == XCB_KEY_PRESS && !m_held && m_connection->isOurChord(key->state);
                m_held = type == XCB_KEY_PRESS;
                if (firstPress) {
                    X11WindowActivation::notePress(key->time);
                    emit pressed();
                }
            }
        }
        std::free(event);
        // A receiver of `pressed` may have ungrabbed.
        if (!m_connection)
            return;
    }
    // The server went away: the grab is gone with it.
    if (xcb_connection_has_error(m_connection->xcb))
        m_connection.reset();
}

} // namespace Platform

#include "moc_GlobalHotKey.cpp"
