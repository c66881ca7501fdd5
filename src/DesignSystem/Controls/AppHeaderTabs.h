// The tab strip of screen headers: a lightly tinted rounded track with one text tab per option;
// the selected tab is a pill filled with the accent gradient, and tabs light up on hover. The
// selection is the caller's value, written back through selectionChanged.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"

#include <QVariant>
#include <functional>

namespace DesignSystem {

class AnimatedValue;

class AppHeaderTabButton : public StyledButton {
public:
    AppHeaderTabButton(const QString& title, QWidget* parent);
    void setTabSelected(bool isSelected);
    bool isTabHovering() const { return m_isHovering; }
    QSize sizeHint() const override;

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setTabHovering(bool isHovering);
    bool m_isHovering = false;
    AnimatedValue* m_hover;
};

class AppHeaderTabs : public QWidget {
    Q_OBJECT
public:
    AppHeaderTabs(const QString& title, QList<QVariant> options,
                  std::function<QString(const QVariant&)> label, QVariant selection,
                  QWidget* parent = nullptr);

    QVariant selection() const { return m_selection; }
    // A value that is none of the options leaves every tab unselected.
    void setSelection(const QVariant& selection);
    const QList<AppHeaderTabButton*>& tabs() const { return m_tabs; }

    static constexpr int stripHeight = 34;

signals:
    void selectionChanged(const QVariant& selection);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QVariant> m_options;
    QVariant m_selection;
    QList<AppHeaderTabButton*> m_tabs;
};

// A segmented picker of a fixed height, tinted with the accent; its title is only its
// accessible name. The arrow keys move the selection, and screen readers meet it as a tab list
// whose tabs are the options.
class AppSegmentedTabs : public QWidget {
    Q_OBJECT
public:
    AppSegmentedTabs(const QString& title, QList<std::pair<QVariant, QString>> options,
                     QVariant selection, int height, QWidget* parent = nullptr);
    QVariant selection() const { return m_selection; }
    void setSelection(const QVariant& selection);
    QSize sizeHint() const override;

    const QList<std::pair<QVariant, QString>>& options() const { return m_options; }
    QRectF segmentRect(int index) const;
    // Selects the option at `index` as a user would, announcing the change.
    void choose(int index);

signals:
    void selectionChanged(const QVariant& selection);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int segmentAt(const QPoint& point) const;
    int selectedIndex() const;

    QList<std::pair<QVariant, QString>> m_options;
    QVariant m_selection;
};

} // namespace DesignSystem
