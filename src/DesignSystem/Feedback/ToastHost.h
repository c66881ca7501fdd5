// Shows one toast at a time over the bottom of a host widget: the message of the first source
// that has one. A toast stays for its source's duration and then clears that source's message;
// a new text restarts the time, and a source earlier in the list that gets a message takes over
// at once, dropping the one on show. When the host goes away, the message on show is cleared.
// The time on show is a child timer named `shownTimeTimerName`, which a test can end at will.
#pragma once

#include "DesignSystem/Feedback/AppToast.h"

#include <QTimer>
#include <QWidget>
#include <optional>

namespace DesignSystem {

class AnimatedValue;

class ToastHost : public QWidget {
    // Tests find a screen's toasts by type.
    Q_OBJECT

public:
    static constexpr const char* shownTimeTimerName = "toastShownTime";

    ToastHost(QWidget* host, QList<AppToastSource> sources);
    ~ToastHost() override;

    // The index of the source on show, or none.
    std::optional<int> activeSource() const;
    std::optional<QString> shownMessage() const;
    QRect capsuleRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void timerEnded();
    void clearShown();
    void layoutOverHost();
    QSize capsuleSize() const;

    QList<AppToastSource> m_sources;
    std::optional<int> m_shownIndex;
    QString m_shownText;
    QTimer* m_timer;
    AnimatedValue* m_presence;
    bool m_isRefreshing = false;
};

// One source named "single": the common case of a screen with one message.
ToastHost* toast(QWidget* host, ToastMessage* message, AppToastTone tone,
                 int durationMs = defaultToastDurationMs);
ToastHost* toastStack(QWidget* host, QList<AppToastSource> sources);

} // namespace DesignSystem
