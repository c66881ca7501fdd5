/*
 * Configures and paints one labelled button for four variants and four sizes. The constructor
 * fixes font, padding, colours and cursor from the options; apply() then carries the availability
 * to the cursor, the disabled state with its text, and the accessible description.
 * setAvailability() and setTitle() store their new values and go through apply() again, so these
 * stay in step. Quiet buttons leave their background to StyledButton, while the others draw their
 * own bezel from the pointer and press state.
 */
#include "DesignSystem/Controls/AppActionButton.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

namespace DesignSystem {

static constexpr qreal bezelRadius = 6;

static ButtonStyle styleOf(AppActionButtonVariant variant)
{
    return variant == AppActionButtonVariant::quiet ? ButtonStyle::modernHover
                                                    : ButtonStyle::content;
}

// The return after the switch is reached only by a value outside the enumerators.
int AppActionButton::height(ControlSize size)
{
    switch (size) {
    case ControlSize::mini:
        return 18;
    case ControlSize::small:
        return 24;
    case ControlSize::regular:
        return 28;
    case ControlSize::large:
        return 34;
    }
    return 28;
}

static TextStyle textStyleOf(ControlSize size)
{
    switch (size) {
    case ControlSize::mini:
        return TextStyle::caption;
    case ControlSize::small:
        return TextStyle::callout;
    case ControlSize::regular:
    case ControlSize::large:
        return TextStyle::body;
    }
    return TextStyle::body;
}

AppActionButton::AppActionButton(const QString& title, Options options,
                                 std::function<void()> action, QWidget* parent)
    : StyledButton(styleOf(options.variant), parent), m_title(title), m_variant(options.variant),
      m_isEnabled(options.isEnabled), m_controlSize(options.controlSize),
      m_accessibilityHint(std::move(options.accessibilityHint)),
      m_disabledReason(std::move(options.disabledReason))
{
    setText(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setAnimatesHover(false);
    const QFont font = textFont(textStyleOf(m_controlSize));
    setLabelFont(font);
    if (options.systemImage)
        setSymbol(*options.systemImage, QFontMetrics(font).height() * 0.85);
    const int h = height(m_controlSize);
    const int horizontal = m_controlSize == ControlSize::large  ? 16
                           : m_controlSize == ControlSize::mini ? 8
                                                                : 12;
    // Centres the label: a font 16 high in the regular 28 leaves 6 above and below. A font taller
    // than the button gives 0, not a negative margin. An odd remainder loses a pixel in the
    // division, which the minimum height below makes up.
    const int vertical = qMax(0, (h - QFontMetrics(font).height()) / 2);
    setContentPadding(QMargins(horizontal, vertical, horizontal, vertical));
    setMinimumHeight(h);
    if (m_variant == AppActionButtonVariant::primary)
        setForeground(BrandAccent::foreground());
    // The strong red: the plain one stands at 4.5:1 on the dark bezel, and a hinting that
    // lightens a glyph's core by one level puts it under.
    if (m_variant == AppActionButtonVariant::destructive)
        setForeground(SemanticColor::dangerStrong());
    // Quiet buttons get their cursor from the hover style.
    if (m_variant != AppActionButtonVariant::quiet)
        m_cursor = pointerCursor(this, m_isEnabled, false);
    // Calling an empty std::function throws, so without an action no connection is made.
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action] { action(); });
    // Comes last, since it uses m_cursor, which stays null for quiet buttons.
    apply();
}

// Both texts are replaced on every call: leaving them out clears the earlier hint and reason.
void AppActionButton::setAvailability(bool isEnabled, std::optional<QString> accessibilityHint,
                                      std::optional<QString> disabledReason)
{
    m_isEnabled = isEnabled;
    m_accessibilityHint = std::move(accessibilityHint);
    m_disabledReason = std::move(disabledReason);
    apply();
}

void AppActionButton::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    setText(title);
    setAccessibleName(title);
    // The disabled text is built from the title too, so it has to be made again.
    apply();
}

QString AppActionButton::disabledText() const
{
    // The qualifier picks the free function; the bare name would find this method.
    return DesignSystem::disabledText(m_title, m_accessibilityHint, m_disabledReason);
}

void AppActionButton::apply()
{
    // A disabled button leaves the cursor alone.
    if (m_cursor)
        m_cursor->setEnabled(m_isEnabled);
    appDisabled(this, !m_isEnabled, disabledText());
    setAccessibleDescription(m_isEnabled ? m_accessibilityHint.value_or(QString())
                                         : disabledText());
    update();
}

void AppActionButton::enterEvent(QEnterEvent* event)
{
    m_isPointerInside = true;
    StyledButton::enterEvent(event);
}

void AppActionButton::leaveEvent(QEvent* event)
{
    m_isPointerInside = false;
    StyledButton::leaveEvent(event);
}

void AppActionButton::paintBackground(QPainter& painter, const QRectF& bounds)
{
    if (m_variant == AppActionButtonVariant::quiet) {
        StyledButton::paintBackground(painter, bounds);
        return;
    }
    const ColorScheme scheme = colorSchemeOf(this);
    const bool active = isEnabled();
    // Disabled comes first and press beats hover, so a button held down under the pointer gets
    // -0.1, not 0.05.
    const qreal feedback = !active ? 0 : isDown() ? -0.1 : m_isPointerInside ? 0.05 : 0;
    // Half a pixel in on each side: the bezel of a button 100 wide runs from 0.5 to 99.5.
    const QRectF bezel = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_variant == AppActionButtonVariant::primary) {
        fillRounded(painter, bezel, bezelRadius,
                    withBrightness(BrandAccent::textSurface().resolve(scheme), feedback));
        return;
    }
    const bool dark = scheme == ColorScheme::dark;
    const QColor base = dark ? QColor(0x3A, 0x3A, 0x3D) : QColor(Qt::white);
    // A hairline shadow under the bezel, as bordered desktop buttons have.
    fillRounded(painter, bezel.translated(0, 0.75), bezelRadius, QColor(0, 0, 0, dark ? 60 : 28));
    // The light bezel takes a weaker change than the dark one: hover's 0.05 becomes 0.03 and
    // press's -0.1 becomes -0.06.
    fillRounded(painter, bezel, bezelRadius,
                withBrightness(base, dark ? feedback : feedback * 0.6));
    const QColor border =
        m_variant == AppActionButtonVariant::destructive
            ? faded(SemanticColor::danger().resolve(scheme), 0.45)
            : faded(SystemColor::primaryLabel().resolve(scheme), dark ? 0.12 : 0.16);
    strokeInside(painter, bezel, bezelRadius, border, 1);
}

} // namespace DesignSystem

#include "moc_AppActionButton.cpp"
