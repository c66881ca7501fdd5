// The shared hover, press and disabled feedback of the application's own buttons, as plain
// numbers per state: how much the label is scaled and brightened, how strongly the accent
// gradient fills the shape, how visible the outline is and how opaque the whole button is.
#pragma once

namespace DesignSystem {

enum class ButtonStyle {
    modernHover,   // quiet buttons and rows that light up with the brand gradient
    popoverAction, // action rows inside popovers and menus
    brandPill,     // pill-shaped icon and toggle buttons with a selected state
    content,       // buttons whose label is a piece of content; no background of their own
    catalogCreation
};

struct ButtonState {
    bool isEnabled = true;
    bool isHovering = false;
    bool isPressed = false;
    bool isSelected = false;
    bool animatesHover = true;
};

struct ButtonLook {
    double scale = 1.0;
    double brightness = 0.0;
    double fillOpacity = 0.0;    // of BrandAccent.gradient(opacity:)
    double outlineOpacity = 0.0; // of the primary label colour
    double opacity = 1.0;

    bool operator==(const ButtonLook&) const = default;
};

ButtonLook buttonLook(ButtonStyle style, const ButtonState& state);

// What the hover flag becomes when the pointer enters (true) or leaves (false).
bool hoverFlagOnPointer(ButtonStyle style, bool isInside, const ButtonState& state);
// Whether the hover flag is cleared when the button becomes disabled.
bool clearsHoverOnDisable(ButtonStyle style);
// The shape's corner radius; negative for a capsule, zero for no shape.
double cornerRadius(ButtonStyle style);
// Milliseconds of the hover and the press animations.
int hoverAnimationMs(ButtonStyle style);
int pressAnimationMs(ButtonStyle style);

} // namespace DesignSystem
