#include "Platform/Desktop/X11ActiveWindow.h"

#include <QLibrary>
#include <QSocketNotifier>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Platform {

namespace {

// Frees an xcb reply when it goes out of scope.
template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> ReplyPointer<Reply> owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

xcb_atom_t internAtom(xcb_connection_t* xcb, const char* name)
{
    auto reply = owned(xcb_intern_atom_reply(
        xcb, xcb_intern_atom(xcb, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray propertyBytes(xcb_connection_t* xcb, xcb_get_property_cookie_t cookie,
                         xcb_atom_t* type = nullptr)
{
    auto reply = owned(xcb_get_property_reply(xcb, cookie, nullptr));
    if (!reply || reply->format == 0)
        return {};
    if (type)
        *type = reply->type;
    // The value's length in bytes, whatever the format: xcb has multiplied the units already.
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The property fits in 1 MiB of 32-bit units; titles and classes are far shorter.
constexpr uint32_t propertyLength = 1u << 18;

// libxcb-screensaver's three symbols, loaded with the first connection rather than linked, so that
// a start maps and relocates it only once the tracker asks; without it the idle count is unknown.
struct ScreenSaverLibrary {
    xcb_extension_t* id;
    xcb_screensaver_query_info_cookie_t (*queryInfo)(xcb_connection_t*, xcb_drawable_t);
    xcb_screensaver_query_info_reply_t* (*queryInfoReply)(xcb_connection_t*,
                                                          xcb_screensaver_query_info_cookie_t,
                                                          xcb_generic_error_t**);
};

std::optional<ScreenSaverLibrary> loadScreenSaverLibrary()
{
    QLibrary library(QStringLiteral("xcb-screensaver"), 0);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    ScreenSaverLibrary found{
        reinterpret_cast<xcb_extension_t*>(library.resolve("xcb_screensaver_id")),
        reinterpret_cast<decltype(found.queryInfo)>(library.resolve("xcb_screensaver_query_info")),
        reinterpret_cast<decltype(found.queryInfoReply)>(
            library.resolve("xcb_screensaver_query_info_reply"))};
    if (found.id && found.queryInfo && found.queryInfoReply)
        return found;
    std::fprintf(stderr, "Tempo ocioso sem libxcb-screensaver: %s\n",
                 library.errorString().toUtf8().constData());
    return std::nullopt;
}

const ScreenSaverLibrary* screenSaverLibrary()
{
    static const std::optional<ScreenSaverLibrary> loaded = loadScreenSaverLibrary();
    return loaded ? &*loaded : nullptr;
}

} // namespace

class X11ActiveWindow::Connection {
public:
    ~Connection()
    {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
        xcb_disconnect(xcb);
    }

    xcb_window_t readActiveWindow() const
    {
        const QByteArray value = propertyBytes(
            xcb, xcb_get_property(xcb, 0, root, netActiveWindow, XCB_ATOM_WINDOW, 0, 1));
        if (value.size() < int(sizeof(xcb_window_t)))
            return XCB_WINDOW_NONE;
        xcb_window_t window = XCB_WINDOW_NONE;
        std::memcpy(&window, value.constData(), sizeof window);
        return window;
    }

    xcb_connection_t* xcb = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t active = XCB_WINDOW_NONE;
    xcb_atom_t netActiveWindow = XCB_ATOM_NONE;
    xcb_atom_t netWmPid = XCB_ATOM_NONE;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    // The library, where it loaded and the server has the extension.
    const ScreenSaverLibrary* screenSaver = nullptr;
    QSocketNotifier* notifier = nullptr;
};

X11ActiveWindow::X11ActiveWindow(QObject* parent) : QObject(parent)
{
    auto connection = std::make_unique<Connection>();
    int screenNumber = 0;
    connection->xcb = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection->xcb))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection->xcb));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    connection->root = screens.data->root;
    connection->netActiveWindow = internAtom(connection->xcb, "_NET_ACTIVE_WINDOW");
    connection->netWmPid = internAtom(connection->xcb, "_NET_WM_PID");
    connection->netWmName = internAtom(connection->xcb, "_NET_WM_NAME");
    connection->utf8String = internAtom(connection->xcb, "UTF8_STRING");
    connection->screenSaver = screenSaverLibrary();
    const xcb_query_extension_reply_t* screenSaver =
        connection->screenSaver
            ? xcb_get_extension_data(connection->xcb, connection->screenSaver->id)
            : nullptr;
    if (!screenSaver || !screenSaver->present)
        connection->screenSaver = nullptr;

    // Other clients' root properties are announced to every client that selects them.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection->xcb, connection->root, XCB_CW_EVENT_MASK, &mask);
    connection->active = connection->readActiveWindow();

    connection->notifier =
        new QSocketNotifier(xcb_get_file_descriptor(connection->xcb), QSocketNotifier::Read, this);
    connect(connection->notifier, &QSocketNotifier::activated, this, &X11ActiveWindow::readEvents);
    m_connection = std::move(connection);
    // Replies read above may have brought events along, which the socket will not announce.
    QMetaObject::invokeMethod(this, &X11ActiveWindow::readEvents, Qt::QueuedConnection);
}

X11ActiveWindow::~X11ActiveWindow() = default;

bool X11ActiveWindow::isConnected() const
{
    return m_connection && !xcb_connection_has_error(m_connection->xcb);
}

bool X11ActiveWindow::hasActiveWindow() const
{
    return isConnected() && m_connection->active != XCB_WINDOW_NONE;
}

std::optional<X11WindowFacts> X11ActiveWindow::activeWindowFacts()
{
    if (!hasActiveWindow())
        return std::nullopt;
    xcb_connection_t* xcb = m_connection->xcb;
    const xcb_window_t window = m_connection->active;
    // Asked together: one round trip for the four.
    const auto classCookie =
        xcb_get_property(xcb, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, propertyLength);
    const auto pidCookie =
        xcb_get_property(xcb, 0, window, m_connection->netWmPid, XCB_ATOM_CARDINAL, 0, 1);
    const auto netNameCookie = xcb_get_property(xcb, 0, window, m_connection->netWmName,
                                                m_connection->utf8String, 0, propertyLength);
    const auto nameCookie = xcb_get_property(xcb, 0, window, XCB_ATOM_WM_NAME,
                                             XCB_GET_PROPERTY_TYPE_ANY, 0, propertyLength);
    const auto geometry =
        owned(xcb_get_geometry_reply(xcb, xcb_get_geometry(xcb, window), nullptr));
    const QByteArray wmClass = propertyBytes(xcb, classCookie);
    const QByteArray pid = propertyBytes(xcb, pidCookie);
    const QByteArray netName = propertyBytes(xcb, netNameCookie);
    xcb_atom_t nameType = XCB_ATOM_NONE;
    const QByteArray name = propertyBytes(xcb, nameCookie, &nameType);
    // A window destroyed since it was announced answers nothing.
    if (!geometry)
        return std::nullopt;

    X11WindowFacts facts;
    const QList<QByteArray> classParts = wmClass.split('\0');
    facts.instanceName = QString::fromLocal8Bit(classParts.value(0));
    facts.className = QString::fromLocal8Bit(classParts.value(1));
    if (pid.size() >= int(sizeof(uint32_t))) {
        uint32_t value = 0;
        std::memcpy(&value, pid.constData(), sizeof value);
        facts.processId = value;
    }
    if (!netName.isEmpty())
        facts.title = QString::fromUtf8(netName);
    else if (nameType == m_connection->utf8String)
        facts.title = QString::fromUtf8(name);
    else
        facts.title = QString::fromLatin1(name);
    return facts;
}

std::optional<double> X11ActiveWindow::secondsSinceLastInput()
{
    if (!isConnected() || !m_connection->screenSaver)
        return std::nullopt;
    xcb_connection_t* xcb = m_connection->xcb;
    const ScreenSaverLibrary& library = *m_connection->screenSaver;
    auto info =
        owned(library.queryInfoReply(xcb, library.queryInfo(xcb, m_connection->root), nullptr));
    if (!info)
        return std::nullopt;
    return info->ms_since_user_input / 1000.0;
}

void X11ActiveWindow::readEvents()
{
    // Reading the new active window is a round trip, which may bring more events along.
    bool announced = true;
    while (announced && isConnected()) {
        announced = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection->xcb)) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
                announced |= change->window == m_connection->root &&
                             change->atom == m_connection->netActiveWindow;
            }
            std::free(event);
        }
        if (!announced)
            return;
        const xcb_window_t active = m_connection->readActiveWindow();
        if (active != m_connection->active) {
            m_connection->active = active;
            emit activeWindowChanged();
        }
    }
}

} // namespace Platform

#include "moc_X11ActiveWindow.cpp"
