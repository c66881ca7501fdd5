// A popover beside the control that opened it: a closing popup holding one content widget,
// framed, that takes the keyboard at once and says by `closed` that it went. A screen reader
// meets it as a dialog by its name.
#pragma once

#include "DesignSystem/Controls/ClosingPopup.h"

#include <QPointer>

namespace DesignSystem {

class AnchoredPopover : public ClosingPopup {
    Q_OBJECT
public:
    // `margin` pads the content on every side.
    AnchoredPopover(QWidget* content, const QString& accessibleName, QWidget* parent,
                    int margin = 0);

    QWidget* content() const { return m_content; }
    // Centred under `anchor` (or above it), kept inside the anchor's window as it grows.
    void showBeside(QWidget* anchor);
    // One of `content` beside `anchor`, in place of the owner's `open` one, which closes first.
    static void replace(QPointer<AnchoredPopover>& open, QWidget* content,
                        const QString& accessibleName, QWidget* anchor, QWidget* owner);

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* const m_content;
};

} // namespace DesignSystem
