#include "Platform/HotKey/GlobalHotKey.h"
#include "DisplayTurn.h"
#include "Platform/Core/Result.h"
#include "Platform/Desktop/X11WindowActivation.h"
#include "ScopedEnvironment.h"
#include "TestWait.h"

#include <QDeadlineTimer>
#include <QList>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>

using namespace Platform;
using TestSupport::DisplayTurn;
using TestSupport::ScopedEnvironment;

namespace {

constexpr xcb_keysym_t keysymN = 0x006e;
constexpr xcb_keysym_t keysymSuperLeft = 0xffeb;
constexpr xcb_keysym_t keysymShiftLeft = 0xffe1;
constexpr xcb_keysym_t keysymCapsLock = 0xffe5;
constexpr xcb_keysym_t keysymNumLock = 0xff7f;

// Another X client on the same display: it types through XTEST, as a person at the keyboard
// would, and can hold key grabs of its own.
class OtherClient {
public:
    // Xvfb resets itself when its last client leaves (another test process, say) and refuses
    // connections meanwhile; once this client is in, the server stays up for the test.
    OtherClient()
    {
        QDeadlineTimer deadline(5000);
        while (true) {
            m_xcb = xcb_connect(nullptr, nullptr);
            if (!xcb_connection_has_error(m_xcb) || deadline.hasExpired())
                break;
            xcb_disconnect(m_xcb);
            QThread::msleep(20);
        }
        if (xcb_connection_has_error(m_xcb))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_xcb)).data->root;
        m_symbols = xcb_key_symbols_alloc(m_xcb);
    }
    ~OtherClient()
    {
        if (m_symbols)
            xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_xcb);
    }
    bool connected() const { return m_symbols != nullptr; }

    xcb_keycode_t keycode(xcb_keysym_t keysym) const
    {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
        const xcb_keycode_t first = codes ? codes[0] : 0;
        std::free(codes);
        return first;
    }

    void press(xcb_keysym_t keysym) { fake(XCB_KEY_PRESS, keysym); }
    void release(xcb_keysym_t keysym) { fake(XCB_KEY_RELEASE, keysym); }
    // Presses the keys in order and releases them in reverse order.
    void type(std::initializer_list<xcb_keysym_t> keys)
    {
        for (const xcb_keysym_t key : keys)
            press(key);
        for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
            release(*it);
        sync();
    }
    // A lock key pressed and released once switches its lock on or off.
    void toggle(xcb_keysym_t lockKey) { type({lockKey}); }

    // The X error of grabbing N with these modifiers, or 0.
    int grabN(uint16_t modifiers)
    {
        const auto cookie = xcb_grab_key_checked(m_xcb, 1, m_root, modifiers, keycode(keysymN),
                                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_generic_error_t* error = xcb_request_check(m_xcb, cookie);
        const int code = error ? error->error_code : 0;
        std::free(error);
        return code;
    }
    void ungrabN(uint16_t modifiers)
    {
        xcb_ungrab_key(m_xcb, keycode(keysymN), m_root, modifiers);
        sync();
    }

    // Waits until the server has handled everything sent so far.
    void sync()
    {
        std::free(xcb_get_input_focus_reply(m_xcb, xcb_get_input_focus(m_xcb), nullptr));
    }

private:
    void fake(uint8_t type, xcb_keysym_t keysym)
    {
        xcb_test_fake_input(m_xcb, type, keycode(keysym), XCB_CURRENT_TIME, m_root, 0, 0, 0);
    }

    xcb_connection_t* m_xcb = nullptr;
    xcb_window_t m_root = 0;
    xcb_key_symbols_t* m_symbols = nullptr;
};

// A client that watches the root window as a window manager does, for the activation requests
// sent to it, and reads the server's clock from a property change on a window of its own.
class RootWatcher {
public:
    struct Activation {
        uint32_t source;
        uint32_t time;
    };

    RootWatcher() : m_xcb(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_xcb))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_xcb)).data;
        const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_xcb, screen->root, XCB_CW_EVENT_MASK, &rootEvents);
        m_window = xcb_generate_id(m_xcb);
        const uint32_t ownEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_xcb, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK,
                          &ownEvents);
        static constexpr char name[] = "_NET_ACTIVE_WINDOW";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(m_xcb, xcb_intern_atom(m_xcb, 0, sizeof name - 1, name), nullptr);
        m_activeWindow = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(atom);
    }
    ~RootWatcher() { xcb_disconnect(m_xcb); }
    bool connected() const { return m_activeWindow != XCB_ATOM_NONE; }
    xcb_window_t window() const { return m_window; }

    // The server's time now; the requests that arrived before it are kept.
    uint32_t now()
    {
        xcb_change_property(m_xcb, XCB_PROP_MODE_APPEND, m_window, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(m_xcb);
        while (xcb_generic_event_t* event = xcb_wait_for_event(m_xcb)) {
            const uint8_t type = event->response_type & 0x7f;
            uint32_t time = 0;
            if (type == XCB_PROPERTY_NOTIFY)
                time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            else if (type == XCB_CLIENT_MESSAGE)
                keep(*reinterpret_cast<xcb_client_message_event_t*>(event));
            std::free(event);
            if (time)
                return time;
        }
        return 0;
    }
    // Every test process on the display activates windows; only those for ours count.
    QList<Activation> activationsOfOurWindow()
    {
        now();
        return m_activations;
    }

private:
    void keep(const xcb_client_message_event_t& message)
    {
        if (message.type == m_activeWindow && message.window == m_window)
            m_activations.append({message.data.data32[0], message.data.data32[1]});
    }

    xcb_connection_t* m_xcb;
    xcb_window_t m_window = 0;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
    QList<Activation> m_activations;
};

constexpr uint16_t superShift = XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT;

class GlobalHotKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X server (DISPLAY)";
        if (!keyboard.connected())
            GTEST_SKIP() << "the X server did not accept a connection";
    }

    // The presses the hot key reports for the other client's typing: waits for `expected`
    // (the typing has reached the server, but the presses still travel over the hot key's
    // own connection), then a little longer for any extra one.
    int pressesAfter(const std::function<void()>& typing, int expected)
    {
        QSignalSpy spy(&hotKey, &GlobalHotKey::pressed);
        typing();
        (void)TestSupport::waitFor([&] { return spy.count() >= expected; }, 5000);
        QTest::qWait(100);
        return int(spy.count());
    }
    void typeChord() { keyboard.type({keysymSuperLeft, keysymShiftLeft, keysymN}); }

    DisplayTurn turn; // first in, last out: held while the clients below exist
    // The desktop session around the tests may be Wayland; the X server here is Xvfb.
    ScopedEnvironment noWayland{"WAYLAND_DISPLAY", QByteArray()};
    ScopedEnvironment x11Session{"XDG_SESSION_TYPE", QByteArray("x11")};
    OtherClient keyboard;
    GlobalHotKey hotKey;
};

} // namespace

TEST_F(GlobalHotKeyTest, FiresOncePerPressOfSuperShiftNWhateverTheLocks)
{
    ASSERT_TRUE(hotKey.grab().ok());
    EXPECT_TRUE(hotKey.isGrabbed());

    const struct {
        const char* name;
        std::optional<xcb_keysym_t> lock;
        std::initializer_list<xcb_keysym_t> keys;
        int presses;
    } cases[] = {
        {"the chord", std::nullopt, {keysymSuperLeft, keysymShiftLeft, keysymN}, 1},
        {"with Caps Lock on", keysymCapsLock, {keysymSuperLeft, keysymShiftLeft, keysymN}, 1},
        {"with Num Lock on", keysymNumLock, {keysymSuperLeft, keysymShiftLeft, keysymN}, 1},
        {"without Super", std::nullopt, {keysymShiftLeft, keysymN}, 0},
        {"without Shift", std::nullopt, {keysymSuperLeft, keysymN}, 0},
        {"N alone", std::nullopt, {keysymN}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.lock)
            keyboard.toggle(*c.lock);
        EXPECT_EQ(pressesAfter([&] { keyboard.type(c.keys); }, c.presses), c.presses);
        if (c.lock)
            keyboard.toggle(*c.lock);
    }

    EXPECT_EQ(pressesAfter(
                  [&] {
                      typeChord();
                      typeChord();
                  },
                  2),
              2);
}

// A window manager that prevents focus stealing accepts an activation as of the press, not as
// of the last event Qt's own connection saw.
TEST_F(GlobalHotKeyTest, AnActivationAfterAPressCarriesThePressTimeOnce)
{
    // A press of an earlier case may still wait (the press is the process's); it is used up
    // before this case's window manager watches.
    (void)X11WindowActivation::activateAfterPress(0);
    RootWatcher windowManager;
    ASSERT_TRUE(windowManager.connected());
    ASSERT_TRUE(hotKey.grab().ok());
    EXPECT_FALSE(X11WindowActivation::activateAfterPress(windowManager.window()))
        << "no press waits yet";

    const uint32_t before = windowManager.now();
    ASSERT_EQ(pressesAfter([&] { typeChord(); }, 1), 1);
    const uint32_t after = windowManager.now();
    EXPECT_TRUE(X11WindowActivation::activateAfterPress(windowManager.window()));
    EXPECT_FALSE(X11WindowActivation::activateAfterPress(windowManager.window()))
        << "a press is used once";

    const QList<RootWatcher::Activation> activations = windowManager.activationsOfOurWindow();
    ASSERT_EQ(activations.size(), 1);
    EXPECT_EQ(activations.first().source, 1u) << "an application's request";
    EXPECT_GE(activations.first().time, before);
    EXPECT_LE(activations.first().time, after);
}

TEST_F(GlobalHotKeyTest, HoldingTheKeyDownIsOnePress)
{
    ASSERT_TRUE(hotKey.grab().ok());
    EXPECT_EQ(pressesAfter(
                  [&] {
                      keyboard.press(keysymSuperLeft);
                      keyboard.press(keysymShiftLeft);
                      keyboard.press(keysymN);
                      keyboard.sync();
                      // Long enough for the server's key repeat to start.
                      QTest::qWait(1200);
                      keyboard.release(keysymN);
                      keyboard.release(keysymShiftLeft);
                      keyboard.release(keysymSuperLeft);
                      keyboard.sync();
                  },
                  1),
              1);
}

TEST_F(GlobalHotKeyTest, UngrabbingStopsThePressesAndFreesTheKey)
{
    ASSERT_TRUE(hotKey.grab().ok());
    EXPECT_TRUE(hotKey.grab().ok()) << "a second grab changes nothing";
    hotKey.ungrab();
    EXPECT_FALSE(hotKey.isGrabbed());
    EXPECT_EQ(pressesAfter([&] { typeChord(); }, 0), 0);
    EXPECT_EQ(keyboard.grabN(superShift), 0);
    keyboard.ungrabN(superShift);

    ASSERT_TRUE(hotKey.grab().ok());
    EXPECT_EQ(pressesAfter([&] { typeChord(); }, 1), 1);
}

TEST_F(GlobalHotKeyTest, KeyTakenByAnotherProgramIsReportedAndRetried)
{
    // The other program holds the chord with Caps Lock only, so part of our grab succeeds
    // before the refusal; none of it may stay.
    const uint16_t taken = superShift | XCB_MOD_MASK_LOCK;
    ASSERT_EQ(keyboard.grabN(taken), 0);

    const auto refused = hotKey.grab();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, HotKeyFailure::Kind::Taken);
    EXPECT_EQ(refused.error().status, XCB_ACCESS);
    EXPECT_EQ(refused.error().line().toStdString(),
              "Global hotkey: Cmd+Shift+N indisponivel (status 10).");
    EXPECT_FALSE(hotKey.isGrabbed());

    keyboard.ungrabN(taken);
    OtherClient third;
    EXPECT_EQ(third.grabN(superShift), 0) << "a refused grab left part of itself behind";
    third.ungrabN(superShift);

    EXPECT_TRUE(hotKey.grab().ok());
}

TEST(GlobalHotKeyFailureTest, NoX11KeyboardIsReportedWithTheHandlerLine)
{
    const struct {
        const char* name;
        QByteArray display;
        QByteArray waylandDisplay;
        const char* line;
    } cases[] = {
        {"no X server answers", ":9971", QByteArray(),
         "Global hotkey: não foi possível instalar handler (status 1)."},
        {"a Wayland session", ":0", "wayland-0",
         "Global hotkey: não foi possível instalar handler (status -1)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment display("DISPLAY", c.display);
        ScopedEnvironment wayland("WAYLAND_DISPLAY", c.waylandDisplay);
        GlobalHotKey hotKey;
        const auto result = hotKey.grab();
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, HotKeyFailure::Kind::NoKeyboardAccess);
        EXPECT_EQ(result.error().line().toStdString(), c.line);
        EXPECT_FALSE(hotKey.isGrabbed());
    }
}
