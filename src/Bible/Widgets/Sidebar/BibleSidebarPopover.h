// A popover of the study sidebar: a popup window beside the control that opened it, holding
// one content widget, that takes the keyboard at once, closes on a click outside or Escape and
// deletes itself once closed. A screen reader meets it by its content's name.
#pragma once

#include <QPointer>
#include <QWidget>

class BibleSidebarPopover : public QWidget {
    Q_OBJECT
public:
    BibleSidebarPopover(QWidget* content, const QString& accessibleName, QWidget* parent);

    QWidget* content() const { return m_content; }
    void showBeside(QWidget* anchor);
    // One of `content` beside `anchor`, in place of the owner's `open` one, which closes first.
    static void replace(QPointer<BibleSidebarPopover>& open, QWidget* content,
                        const QString& accessibleName, QWidget* anchor, QWidget* owner);

signals:
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* const m_content;
};
