/*
 * Builds two icon buttons on top of StyledButton: one shaped by an options struct, and a square
 * header tile with a presented state. Both bring the cursor, the title tooltip and the disabled
 * reason into line in apply(), which runs at the end of construction and again when options or
 * availability change. The title tooltip is told the enabled state as well, since a disabled
 * button explains itself through appDisabled().
 */
#include "DesignSystem/Controls/AppIconButton.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/SidebarRow.h"
#include "DesignSystem/Icons/AppIconSymbol.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

namespace DesignSystem {

// Plain buttons leave their background to the base class; for the other appearances
// paintBackground() draws a circle itself.
static ButtonStyle appearanceStyle(AppIconButtonAppearance appearance)
{
    return appearance == AppIconButtonAppearance::plain ? ButtonStyle::brandPill
                                                        : ButtonStyle::content;
}

// The base is initialised first, so the style is read from options before they are moved into
// m_options. The cursor's initialiser reads m_options, so that member must be declared ahead of
// m_cursor.
AppIconButton::AppIconButton(const QString& title, const QString& systemImage,
                             AppIconButtonOptions options, std::function<void()> action,
                             QWidget* parent)
    : StyledButton(appearanceStyle(options.appearance), parent), m_title(title),
      m_systemImage(systemImage), m_options(std::move(options)),
      m_cursor(pointerCursor(this, m_options.isEnabled, true)), m_titleTooltip(this)
{
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setAnimatesHover(false);
    // Calling an empty std::function throws, so a missing action is left unconnected.
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action] { action(); });
    apply();
}

void AppIconButton::setOptions(const AppIconButtonOptions& options)
{
    // The appearance chooses the style, which is fixed at construction.
    AppIconButtonOptions kept = options;
    kept.appearance = m_options.appearance;
    // The appearance has been levelled out by now, so a difference in that alone counts as no
    // change.
    if (kept == m_options)
        return;
    m_options = std::move(kept);
    apply();
}

QString AppIconButton::disabledText() const
{
    return DesignSystem::disabledText(m_title, m_options.accessibilityHint,
                                      m_options.disabledReason);
}

void AppIconButton::apply()
{
    setSymbol(m_systemImage, m_options.glyphSize, m_options.usesBrandPalette);
    setFixedContentSize(QSize(m_options.hitTarget, m_options.hitTarget));
    setFixedSize(m_options.hitTarget, m_options.hitTarget);
    setSelected(m_options.isSelected);
    // The accent-filled circle needs its matching foreground, so the caller's colour is not used
    // for it.
    if (m_options.appearance == AppIconButtonAppearance::prominent)
        setForeground(BrandAccent::foreground());
    else
        setForeground(m_options.foreground);
    m_cursor->setEnabled(m_options.isEnabled);
    m_titleTooltip.update(m_title, m_options.tooltipDelayMs, m_options.isEnabled);
    appDisabled(this, !m_options.isEnabled, disabledText());
    // Comes after appDisabled(), which on enabling puts back the description saved when the button
    // was disabled. If the hint was A then and is B now, A returns first and this line replaces it
    // with B.
    setAccessibleDescription(m_options.isEnabled ? m_options.accessibilityHint.value_or(QString())
                                                 : disabledText());
    update();
}

void AppIconButton::enterEvent(QEnterEvent* event)
{
    m_isPointerInside = true;
    StyledButton::enterEvent(event);
}

void AppIconButton::leaveEvent(QEvent* event)
{
    m_isPointerInside = false;
    StyledButton::leaveEvent(event);
}

void AppIconButton::paintBackground(QPainter& painter, const QRectF& bounds)
{
    if (m_options.appearance == AppIconButtonAppearance::plain) {
        StyledButton::paintBackground(painter, bounds);
        return;
    }
    const ColorScheme scheme = colorSchemeOf(this);
    // Disabled beats pressed, and pressed beats hover: holding the button down under the pointer
    // gives -0.1, not 0.06 or their sum.
    const qreal feedback = !isEnabled() ? 0 : isDown() ? -0.1 : m_isPointerInside ? 0.06 : 0;
    // One pixel less than the shorter side leaves half a pixel free all round: bounds of 28 by 28
    // give a circle 27 wide, starting at 0.5.
    const qreal side = qMin(bounds.width(), bounds.height()) - 1;
    const QRectF circle(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side);
    if (m_options.appearance == AppIconButtonAppearance::prominent) {
        fillRounded(painter, circle, side / 2,
                    withBrightness(BrandAccent::color().resolve(scheme), feedback));
        return;
    }
    const bool dark = scheme == ColorScheme::dark;
    const QColor base = dark ? QColor(0x3A, 0x3A, 0x3D) : QColor(Qt::white);
    fillRounded(painter, circle, side / 2, withBrightness(base, feedback));
    strokeInside(painter, circle, side / 2,
                 faded(SystemColor::primaryLabel().resolve(scheme), dark ? 0.14 : 0.18), 1);
}

qreal AppIconButton::focusRingRadius(const QRectF& bounds) const
{
    // On square bounds, half the height makes the ring a circle: 14 for a height of 28.
    return bounds.height() / 2;
}

VelmoHeaderButton::VelmoHeaderButton(const QString& title, const QString& systemImage,
                                     bool isPresented, bool isEnabled,
                                     std::optional<QString> disabledReason,
                                     std::optional<QString> accessibilityHint,
                                     std::function<void()> action, QWidget* parent)
    : StyledButton(ButtonStyle::modernHover, parent), m_title(title), m_systemImage(systemImage),
      m_isPresented(isPresented), m_isEnabled(isEnabled),
      m_disabledReason(std::move(disabledReason)), m_cursor(pointerCursor(this, isEnabled, true)),
      m_titleTooltip(this)
{
    setAccessibleName(title);
    // The caller's hint stays in every state; the disabled reason sits outside it.
    setAccessibleDescription(accessibilityHint.value_or(QString()));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(tileSize, tileSize);
    setFixedContentSize(QSize(tileSize, tileSize));
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action] { action(); });
    // Runs after the description is set, because appDisabled() saves that text when it disables
    // the button and puts it back on enabling.
    apply();
}

void VelmoHeaderButton::setPresented(bool isPresented)
{
    m_isPresented = isPresented;
    update();
}

// Both values are replaced together: passing no reason drops an older one, and disabledText()
// falls back to the title.
void VelmoHeaderButton::setAvailability(bool isEnabled, std::optional<QString> disabledReason)
{
    m_isEnabled = isEnabled;
    m_disabledReason = std::move(disabledReason);
    apply();
}

// Written without the accent, unlike the other controls' suffix.
QString VelmoHeaderButton::disabledText() const
{
    return m_disabledReason.value_or(m_title + QStringLiteral(" indisponivel neste momento"));
}

void VelmoHeaderButton::apply()
{
    m_cursor->setEnabled(m_isEnabled);
    m_titleTooltip.update(m_title, 500, m_isEnabled);
    appDisabled(this, !m_isEnabled, disabledText());
    update();
}

void VelmoHeaderButton::paintBackground(QPainter& painter, const QRectF& bounds)
{
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor glory = BrandColor::glory().resolve(scheme);
    // Each ring is a whole rounded rectangle laid over the larger ones, so the opacity builds up
    // towards the tile: about 0.037 is added by the outermost and 0.187 by the innermost. The
    // corner radius grows with the ring, from 10 to 14, which keeps the corners concentric.
    if (m_isPresented) {
        // The gold glow: radius 10 at 0.56, drawn as widening translucent rings.
        for (int ring = 5; ring >= 1; --ring)
            fillRounded(painter, bounds.adjusted(-ring, -ring, ring, ring), 9 + ring,
                        faded(glory, 0.56 / 5 * (6 - ring) / 3));
    }
    // Must follow the glow, whose rings also cover the tile itself; the tint then goes over both.
    StyledButton::paintBackground(painter, bounds);
    fillRounded(painter, bounds, 9, faded(glory, m_isPresented ? 0.42 : 0.28));
}

void VelmoHeaderButton::paintLabel(QPainter& painter, const QRectF& bounds)
{
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor foreground =
        withBrightness(VelmoAccentSurface::foreground().resolve(scheme), currentLook().brightness);
    // An empty symbol name selects the letter below instead of a glyph.
    if (!m_systemImage.isEmpty()) {
        const QRectF glyph(bounds.center().x() - 9, bounds.center().y() - 9, 18, 18);
        paintAppIconSymbol(painter, glyph, m_systemImage, false, foreground, scheme);
        return;
    }
    // The brand mark: the serif initial in white, fitted to 32 points.
    QFont mark = BrandFonts::serifTitle();
    mark.setPixelSize(24);
    painter.setFont(mark);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(bounds.center().x() - 16, bounds.center().y() - 16, 32, 32),
                     Qt::AlignCenter, QStringLiteral("V"));
}

} // namespace DesignSystem

#include "moc_AppIconButton.cpp"
