// Keeps a popup window against its anchor: placed by PopoverPlacement inside the anchor's window
// and screen, and placed again whenever the popup changes size (a screen of it grows) or the
// anchor's window moves or resizes. Owned by the popup.
#pragma once

#include "DesignSystem/Rules/PopoverPlacement.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace DesignSystem {

class PopoverAnchoring : public QObject {
public:
    static constexpr int gap = 6;

    // `area` is the part of `anchor` the popup points at, in the anchor's coordinates.
    PopoverAnchoring(QWidget* popup, QWidget* anchor, const QRect& area,
                     PopoverPlacement::Horizontal horizontal);

    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_popup;
    QPointer<QWidget> m_anchor;
    QPointer<QWidget> m_anchorWindow;
    QRect m_area;
    PopoverPlacement::Horizontal m_horizontal;
};

} // namespace DesignSystem
