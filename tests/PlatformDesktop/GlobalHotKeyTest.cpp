#include "Platform/HotKey/GlobalHotKey.h"
#include "DisplayTurn.h"
#include "ScopedEnvironment.h"

#include <QDeadlineTimer>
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
        (void)QTest::qWaitFor([&] { return spy.count() >= expected; }, 5000);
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
