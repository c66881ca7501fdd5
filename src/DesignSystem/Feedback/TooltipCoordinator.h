// Watches, for every tooltip, the clicks, key presses, menus and popovers of the whole
// application. Its event filter is installed while at least one tooltip exists.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;

namespace DesignSystem {

class DelayedTooltip;

class TooltipCoordinator : public QObject {
public:
    // One for the application, as its event filter and its tooltips are: each tooltip finds it
    // here rather than through every widget that shows one.
    static TooltipCoordinator& shared();

    void registerAnchor(DelayedTooltip* anchor);
    void unregisterAnchor(DelayedTooltip* anchor);
    bool isPresentationOpen() const;
    bool isMonitoring() const { return m_isMonitoring; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TooltipCoordinator();
    void presentationOpened(QWidget* popup);
    void presentationClosed(QWidget* popup);
    void resetAnchors();

    QSet<DelayedTooltip*> m_anchors;
    QList<QPointer<QWidget>> m_presentations;
    bool m_isMonitoring = false;
};

} // namespace DesignSystem
