// The "Dia sim" field: a task field showing the chosen weekdays (or "Selecionar" / "Alternância
// anterior") with a chevron that points up while its popover is open. It only toggles the
// caller's popover. Drawn in one pass, with no effect on a child, so it renders wherever the
// sidebar is painted (a scroll area, a grab).
#pragma once

#include <QAbstractButton>

class RoutineWeekdayField final : public QAbstractButton {
public:
    explicit RoutineWeekdayField(QWidget* parent = nullptr);
    void setValue(const QString& value);
    void setPresented(bool isPresented);
    bool isPresented() const { return m_isPresented; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_isPresented = false;
    bool m_isHovering = false;
};
