#include "Platform/Desktop/X11ActiveWindow.h"
#include "DisplayTurn.h"
#include "FakeWindowManager.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

using Platform::X11ActiveWindow;
using TestSupport::FakeWindowManager;
using TestSupport::ScopedEnvironment;

// Each property holds exactly the bytes it was given, whether a unit is 8, 16 or 32 bits: a
// longer read would take heap bytes past the reply for the window's name and class.
TEST(X11ActiveWindow, ReadsEachPropertyAtItsOwnLengthInEveryFormat)
{
    ScopedEnvironment wayland("WAYLAND_DISPLAY", QByteArray());
    TestSupport::DisplayTurn turn;
    FakeWindowManager windowManager;
    ASSERT_TRUE(windowManager.connected());

    for (const uint8_t format : {uint8_t(8), uint8_t(16), uint8_t(32)}) {
        SCOPED_TRACE(int(format));
        const xcb_window_t window =
            windowManager.create({"placeholder", "Placeholder", 77, std::nullopt, std::nullopt});
        // Twelve bytes divide into units of every format; the class has no final NUL.
        windowManager.setProperty(window, "WM_CLASS", "STRING", format,
                                  QByteArray("abc\0NotesApp", 12));
        windowManager.setProperty(window, "WM_NAME", "STRING", format, "Lista compra");
        const uint32_t processIds[] = {12345, 999};
        windowManager.setProperty(
            window, "_NET_WM_PID", "CARDINAL", 32,
            QByteArray(reinterpret_cast<const char*>(processIds), sizeof processIds));
        windowManager.activate(window);

        X11ActiveWindow activeWindow;
        ASSERT_TRUE(activeWindow.hasActiveWindow());
        const auto facts = activeWindow.activeWindowFacts();
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->instanceName, QStringLiteral("abc"));
        EXPECT_EQ(facts->className, QStringLiteral("NotesApp"));
        EXPECT_EQ(facts->title, QStringLiteral("Lista compra"));
        EXPECT_EQ(facts->processId, 12345);
    }
}
