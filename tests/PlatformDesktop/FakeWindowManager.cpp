/*
 * Plays the window manager's part on an X server: it creates windows with chosen properties, names
 * one of them active on the root window and moves the pointer. It works over an XCB connection of
 * its own. Changes end in sync(), so other clients can see them once the method returns.
 */
#include "FakeWindowManager.h"

#include <QDeadlineTimer>
#include <QThread>

#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>

namespace TestSupport {

FakeWindowManager::FakeWindowManager()
{
    // Xvfb refuses connections for a moment while it resets after its last client left.
    QDeadlineTimer deadline(5000);
    while (true) {
        m_xcb = xcb_connect(nullptr, nullptr);
        // xcb_connect gives back a connection object even on failure, so each failed one has to be
        // disconnected. The last one is kept after the deadline, for the destructor to release.
        if (!xcb_connection_has_error(m_xcb) || deadline.hasExpired())
            break;
        xcb_disconnect(m_xcb);
        QThread::msleep(20);
    }
    if (!xcb_connection_has_error(m_xcb))
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_xcb)).data->root;
}

FakeWindowManager::~FakeWindowManager()
{
    if (connected()) {
        // The active window is withdrawn first, so the root does not name a window that is already
        // destroyed.
        xcb_delete_property(m_xcb, m_root, atom("_NET_ACTIVE_WINDOW"));
        for (const xcb_window_t window : m_windows)
            xcb_destroy_window(m_xcb, window);
        sync();
    }
    // Outside the check, since a failed connection has to be released too.
    xcb_disconnect(m_xcb);
}

xcb_atom_t FakeWindowManager::atom(const char* name)
{
    // The 0 asks the server to create the atom if it does not exist yet. A missing reply becomes
    // XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_xcb, xcb_intern_atom(m_xcb, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

void FakeWindowManager::sync()
{
    // The server handles one client's requests in order, so a reply to this query means that the
    // earlier ones are done. The answer itself is dropped.
    std::free(xcb_get_input_focus_reply(m_xcb, xcb_get_input_focus(m_xcb), nullptr));
}

xcb_window_t FakeWindowManager::create(const Window& window)
{
    const xcb_window_t id = xcb_generate_id(m_xcb);
    xcb_create_window(m_xcb, XCB_COPY_FROM_PARENT, id, m_root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    // WM_CLASS is two strings, each ended by a zero byte: instance "a" and class "B" give four
    // bytes.
    const QByteArray wmClass = window.instanceName + '\0' + window.className + '\0';
    xcb_change_property(m_xcb, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        uint32_t(wmClass.size()), wmClass.constData());
    if (window.processId) {
        xcb_change_property(m_xcb, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_PID"),
                            XCB_ATOM_CARDINAL, 32, 1, &*window.processId);
    }
    if (window.wmName) {
        xcb_change_property(m_xcb, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(window.wmName->size()), window.wmName->constData());
    }
    m_windows.append(id);
    if (window.netWmName)
        setTitle(id, *window.netWmName);
    sync();
    return id;
}

void FakeWindowManager::setTitle(xcb_window_t window, const QString& netWmName)
{
    const QByteArray utf8 = netWmName.toUtf8();
    xcb_change_property(m_xcb, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_NAME"),
                        atom("UTF8_STRING"), 8, uint32_t(utf8.size()), utf8.constData());
    sync();
}

void FakeWindowManager::setProperty(xcb_window_t window, const char* name, const char* type,
                                    uint8_t format, const QByteArray& value)
{
    // X counts elements, not bytes: 8 bytes at format 32 are 2 elements. The format must be 8, 16
    // or 32, as a value below 8 would divide by zero.
    xcb_change_property(m_xcb, XCB_PROP_MODE_REPLACE, window, atom(name), atom(type), format,
                        uint32_t(value.size() / (format / 8)), value.constData());
    sync();
}

void FakeWindowManager::activate(xcb_window_t window)
{
    // Only the property on the root changes; the input focus stays where it was.
    xcb_change_property(m_xcb, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_ACTIVE_WINDOW"),
                        XCB_ATOM_WINDOW, 32, 1, &window);
    sync();
}

void FakeWindowManager::movePointer()
{
    // Somewhere else each time, or the server sees no motion.
    m_pointerOffset = int16_t((m_pointerOffset + 7) % 50);
    // The offset wraps below 50: after 49 comes 6, which puts the pointer at (16, 16).
    xcb_test_fake_input(m_xcb, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
                        int16_t(10 + m_pointerOffset), int16_t(10 + m_pointerOffset), 0);
    sync();
}

} // namespace TestSupport
