#include "App/Widgets/StartupFeedbackOnFirstWindow.h"

#include "Platform/Desktop/X11StartupNotification.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace StartupFeedbackOnFirstWindow {

namespace {

// Watches every object's events until a window a window manager places is shown, then goes.
class FirstWindowWatch final : public QObject {
public:
    FirstWindowWatch(QApplication& app, xcb_connection_t* connection, QString startupId)
        : QObject(&app), m_connection(connection), m_startupId(std::move(startupId))
    {
        app.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // The show event comes before the window is mapped; a tray icon's window is no
        // window of the launch's.
        if (!widget->isWindow() || widget->windowFlags().testFlag(Qt::BypassWindowManagerHint))
            return false;
        qApp->removeEventFilter(this);
        const auto window = std::uint32_t(widget->winId());
        Platform::X11StartupNotification::nameOnWindow(m_connection, window, m_startupId);
        // Sent on the next turn, after the map request that follows this event.
        QTimer::singleShot(0, qApp, [connection = m_connection, window, id = m_startupId] {
            Platform::X11StartupNotification::completeOver(connection, window, id);
        });
        deleteLater();
        return false;
    }

private:
    xcb_connection_t* m_connection;
    QString m_startupId;
};

} // namespace

void takeFromEnvironment()
{
    qunsetenv("DESKTOP_STARTUP_ID");
}

void install(QApplication& app, const QString& startupId)
{
    const auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (startupId.isEmpty() || !x11)
        return;
    new FirstWindowWatch(app, x11->connection(), startupId);
}

} // namespace StartupFeedbackOnFirstWindow
