/*
 * Turns a button style and its state flags into plain numbers, keeping no state of its own.
 * buttonLook hands over to one static function per style, each of which starts from the neutral
 * ButtonLook and overrides what differs. The pointer and disable rules further down decide the
 * hover flag that those functions read, so a change to either side has to be checked against the
 * other.
 */
#include "DesignSystem/Rules/ButtonStyle.h"

namespace DesignSystem {

static ButtonLook modernHoverLook(const ButtonState& s)
{
    ButtonLook look;
    // Pressing is tested before hovering because a pressed button is usually hovered too: it
    // shrinks to 0.96 instead of growing to 1.025.
    if (s.isPressed) {
        look.scale = 0.96;
        look.brightness = -0.04;
    } else if (s.isHovering) {
        look.scale = 1.025;
        look.brightness = 0.035;
    }
    // The background follows the hover flag alone, which a disabled button may still hold.
    look.fillOpacity = s.isHovering ? 0.3 : 0.0;
    look.opacity = s.isEnabled ? 1.0 : 0.45;
    return look;
}

static ButtonLook popoverActionLook(const ButtonState& s)
{
    ButtonLook look;
    // Disabled has to come first: this style's hover flag follows the pointer even while disabled,
    // and would otherwise still fill the row at 0.3.
    if (!s.isEnabled)
        look.fillOpacity = 0.0;
    else if (s.isPressed)
        look.fillOpacity = 0.42;
    else if (s.isHovering)
        look.fillOpacity = 0.3;
    look.outlineOpacity = s.isEnabled && s.isHovering ? 0.16 : 0.0;
    look.opacity = s.isEnabled ? 1.0 : 0.4;
    return look;
}

static ButtonLook brandPillLook(const ButtonState& s)
{
    ButtonLook look;
    // The order ranks the states: a selected pill under the pointer stays at 0.36 and does not
    // drop to the hover's 0.3, while a press still shows on a selected pill as 0.42.
    if (!s.isEnabled)
        look.fillOpacity = 0.0;
    else if (s.isPressed)
        look.fillOpacity = 0.42;
    else if (s.isSelected)
        look.fillOpacity = 0.36;
    else if (s.isHovering)
        look.fillOpacity = 0.3;
    look.scale = s.isPressed && s.isEnabled ? 0.96 : 1.0;
    look.opacity = s.isEnabled ? 1.0 : 0.42;
    return look;
}

static ButtonLook contentLook(const ButtonState& s)
{
    ButtonLook look;
    look.scale = s.isPressed && s.isEnabled ? 0.985 : 1.0;
    look.brightness = s.animatesHover && s.isHovering && s.isEnabled ? 0.025 : 0.0;
    look.opacity = s.isEnabled ? 1.0 : 0.42;
    return look;
}

static ButtonLook catalogCreationLook(const ButtonState& s)
{
    ButtonLook look;
    if (s.isPressed) {
        look.scale = 0.98;
        look.brightness = -0.08;
    } else if (s.isHovering) {
        look.brightness = 0.025;
    }
    return look;
}

ButtonLook buttonLook(ButtonStyle style, const ButtonState& state)
{
    switch (style) {
    case ButtonStyle::modernHover:
        return modernHoverLook(state);
    case ButtonStyle::popoverAction:
        return popoverActionLook(state);
    case ButtonStyle::brandPill:
        return brandPillLook(state);
    case ButtonStyle::content:
        return contentLook(state);
    case ButtonStyle::catalogCreation:
        return catalogCreationLook(state);
    }
    // Reached only by a value outside the enumerators, which gets the neutral look. Leaving out a
    // default case lets compilers warn when a new style is not handled above.
    return {};
}

bool hoverFlagOnPointer(ButtonStyle style, bool isInside, const ButtonState& state)
{
    switch (style) {
    case ButtonStyle::modernHover:
    case ButtonStyle::brandPill:
        return isInside && state.isEnabled;
    case ButtonStyle::popoverAction:
    case ButtonStyle::catalogCreation:
        // The flag follows the pointer whatever the enabled state, so a button enabled under a
        // resting pointer can show its hover look without a new enter event.
        return isInside;
    case ButtonStyle::content:
        return isInside && state.animatesHover && state.isEnabled;
    }
    return false;
}

bool clearsHoverOnDisable(ButtonStyle style)
{
    // modernHover refuses a new hover while disabled but keeps one it already holds, which is why
    // its fill can stay at 0.3 on a disabled button.
    return style == ButtonStyle::brandPill || style == ButtonStyle::content;
}

double cornerRadius(ButtonStyle style)
{
    switch (style) {
    case ButtonStyle::modernHover:
        return 10;
    case ButtonStyle::popoverAction:
        return 7;
    case ButtonStyle::brandPill:
        return -1;
    case ButtonStyle::content:
    case ButtonStyle::catalogCreation:
        return 0;
    }
    return 0;
}

int hoverAnimationMs(ButtonStyle style)
{
    return style == ButtonStyle::modernHover ? 160 : 140;
}

int pressAnimationMs(ButtonStyle style)
{
    return style == ButtonStyle::modernHover || style == ButtonStyle::catalogCreation ? 160 : 80;
}

} // namespace DesignSystem
