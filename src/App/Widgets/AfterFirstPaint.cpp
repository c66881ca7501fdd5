#include "App/Widgets/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

namespace AfterFirstPaint {

namespace {

// Watches every object's events until the first paint, then goes.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> step) : QObject(qApp), m_step(std::move(step))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            // Behind what the paint itself queued for its next turn.
            QTimer::singleShot(0, qApp, [step = std::move(m_step)]() mutable {
                QTimer::singleShot(0, qApp, std::move(step));
            });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_step;
};

} // namespace

void run(std::function<void()> step)
{
    new FirstPaintWatch(std::move(step));
}

} // namespace AfterFirstPaint
