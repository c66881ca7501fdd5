#include "App/Widgets/ApplicationIconAfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

namespace ApplicationIconAfterFirstPaint {

namespace {

// Watches every object's events until the first paint, then goes.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QApplication& app, std::function<QIcon()> icon)
        : QObject(&app), m_icon(std::move(icon))
    {
        app.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            // Behind what the paint itself queued for its next turn.
            QTimer::singleShot(0, qApp, [icon = std::move(m_icon)]() mutable {
                QTimer::singleShot(
                    0, qApp, [icon = std::move(icon)] { QApplication::setWindowIcon(icon()); });
            });
            deleteLater();
        }
        return false;
    }

private:
    std::function<QIcon()> m_icon;
};

} // namespace

void install(QApplication& app, std::function<QIcon()> icon)
{
    new FirstPaintWatch(app, std::move(icon));
}

} // namespace ApplicationIconAfterFirstPaint
