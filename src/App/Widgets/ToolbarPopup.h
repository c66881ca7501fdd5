// A popover of the main window's toolbar: the shared anchored popover, its content padded,
// shown under the button it belongs to and named for screen readers as its content is, else as
// that button.
#pragma once

#include "DesignSystem/Controls/AnchoredPopover.h"

class ToolbarPopup : public DesignSystem::AnchoredPopover {
    Q_OBJECT
public:
    ToolbarPopup(QWidget* content, QWidget* parent);

    // Shows it under `anchor` (or above it), kept inside the anchor's window as it grows.
    void showBelow(QWidget* anchor);

    // The text of a popover whose feature is still to come.
    static QWidget* placeholder(const QString& title);
};
