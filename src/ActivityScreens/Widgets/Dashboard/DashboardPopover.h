// The dashboard's popovers (the methodology, the chart's data): a popup window under the
// button that opens it, holding the design system's popover surface, with the keyboard in it.
// It reports its closing, whatever closed it, so the owner's flag follows.
#pragma once

#include <QWidget>
#include <functional>

class QAbstractButton;

class DashboardPopover : public QWidget {
    Q_OBJECT
public:
    // `content` becomes the surface's; the popover deletes itself once closed.
    DashboardPopover(QWidget* anchor, int width, QWidget* content);
    // Replaces what it shows, the window staying open.
    void setContent(int width, QWidget* content);
    // Shown under the anchor, kept on the anchor's screen.
    void open();
    // The header every dashboard popover starts with: its title and its close button.
    static QWidget* header(const QString& title, const QFont& font, const QString& closeTitle,
                           std::function<void()> close);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fitContent();

    QWidget* m_anchor;
    QWidget* m_surface = nullptr;
};
