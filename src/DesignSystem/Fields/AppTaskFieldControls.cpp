/*
 * Both controls turn their hover, focus and open state into a surface state, let the shared
 * surface painter draw the box, then put the chevron on top. The button hosts a caller's widget as
 * its label, flips its open flag on a click and tells the caller by signal. The menu draws its own
 * face from its values and hands them to a native menu object, which calls back when the menu
 * opens or closes and when focus changes. Sizing, layout and painting share the same padding,
 * spacing and chevron size, so they must change together.
 */
#include "DesignSystem/Fields/AppTaskFieldControls.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Fields/AppTaskFieldMenuAccessible.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>

namespace DesignSystem {

static constexpr int menuHorizontalPadding = 7;
static constexpr int faceSpacing = 6;
static constexpr int fieldHeight = 26;

static void paintChevron(QPainter& painter, const QRectF& rect, bool pointsUp, const QColor& color)
{
    paintSymbol(painter, rect,
                pointsUp ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"), color);
}

static qreal chevronSize()
{
    // The result can be fractional, so width sums round it up with qCeil while painting uses it as
    // it is.
    return textStyleSize(TextStyle::caption) * textScale();
}

AppTaskFieldButton::AppTaskFieldButton(const QString& title, const QString& accessibilityValue,
                                       QWidget* label, AppTaskFieldFocusAppearance focusAppearance,
                                       QWidget* parent)
    : QAbstractButton(parent), m_label(label), m_accessibilityValue(accessibilityValue),
      m_focusAppearance(focusAppearance)
{
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(fieldHeight);
    // The button becomes the label's Qt parent and deletes it with itself. The label must not be
    // null, as it is used unchecked from here on.
    m_label->setParent(this);
    // Presses over the label must fall through to the button, or clicking the text would not
    // toggle it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // changeEvent fetches this effect and casts it without a check, so the label must keep it for
    // as long as the button lives.
    m_label->setGraphicsEffect(new QGraphicsOpacityEffect(m_label));
    new AppTaskFieldCursor(this, false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (isEnabled())
            setPresented(!m_isPresented);
    });
}

void AppTaskFieldButton::setPresented(bool isPresented)
{
    // An unchanged value emits nothing, so a slot on presentedChanged can write the value back
    // without starting a loop.
    if (m_isPresented == isPresented)
        return;
    m_isPresented = isPresented;
    update();
    emit presentedChanged(isPresented);
}

AppTaskFieldSurfaceState AppTaskFieldButton::surfaceState() const
{
    // Focus and press are read live from Qt; only the open and hover flags are stored. The button
    // has no invalid state, so it never gets the danger border.
    return {.isEnabled = isEnabled(),
            .isFocused = hasFocus(),
            .isInvalid = false,
            .isPresented = m_isPresented,
            .isPressed = isDown(),
            .respondsToHover = true,
            .isHovering = m_isHovering,
            .focusAppearance = m_focusAppearance};
}

QSize AppTaskFieldButton::sizeHint() const
{
    const QSize label = m_label->sizeHint();
    // A label 100 wide with a chevron of 11.2 gives 100 + 14 + 6 + 12 = 132. resizeEvent subtracts
    // the same terms, so the label gets its 100 back.
    return {label.width() + 2 * menuHorizontalPadding + faceSpacing + qCeil(chevronSize()),
            std::max(fieldHeight, label.height())};
}

void AppTaskFieldButton::enterEvent(QEnterEvent*)
{
    m_isHovering = true;
    update();
}

void AppTaskFieldButton::leaveEvent(QEvent*)
{
    m_isHovering = false;
    update();
}

// Disabling the control closes its popover.
void AppTaskFieldButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // The label is a child widget that Qt paints separately, so the painter opacity set in
    // paintEvent does not reach it. The same 0.45 has to be applied here.
    static_cast<QGraphicsOpacityEffect*>(m_label->graphicsEffect())
        ->setOpacity(isEnabled() ? 1 : 0.45);
    if (!isEnabled())
        setPresented(false);
}

void AppTaskFieldButton::resizeEvent(QResizeEvent*)
{
    const int labelWidth = width() - 2 * menuHorizontalPadding - faceSpacing - qCeil(chevronSize());
    const int labelHeight = std::min(height(), m_label->sizeHint().height());
    // The label is centred at its hinted height: 16 in a field of 26 starts at y = 5. In a field
    // narrower than the padding and chevron the width stops at 0 instead of going negative.
    m_label->setGeometry(menuHorizontalPadding, (height() - labelHeight) / 2,
                         std::max(0, labelWidth), labelHeight);
}

void AppTaskFieldButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorScheme scheme = colorSchemeOf(this);
    // The box is drawn before the opacity drops, so a disabled button dims its chevron but not its
    // background.
    AppTaskFieldSurface::paint(painter, rect(), TaskFieldColor::background(), surfaceState(),
                               scheme);
    // The outline appearance keeps a visible focus ring; hoverFill shows focus as the fill.
    painter.setOpacity(isEnabled() ? 1 : 0.45);
    const qreal size = chevronSize();
    paintChevron(painter,
                 QRectF(width() - menuHorizontalPadding - size, (height() - size) / 2, size, size),
                 m_isPresented, SystemColor::secondaryLabel().resolve(scheme));
}

AppTaskFieldMenu::AppTaskFieldMenu(Values values, std::function<void(const QString& id)> onSelect,
                                   QWidget* parent)
    : QWidget(parent), m_values(std::move(values)), m_native(new AppTaskNativeMenu(this))
{
    AppTaskFieldMenuAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(fieldHeight);
    setFont(textFont(TextStyle::body));
    // The native menu holds the only copy of the selection callback. The accessible entries call
    // it there too, so both ways of choosing reach the same code.
    m_native->onSelect = std::move(onSelect);
    m_native->onPresentationChange = [this](bool isPresented) {
        m_isPresented = isPresented;
        update();
    };
    // The focus flag is set here and nowhere else: the focus events go to the native menu first
    // and come back through this callback.
    m_native->onFocusChange = [this](bool isFocused) {
        m_isFocused = isFocused;
        update();
    };
    pointerCursor(this, true, true);
    apply();
}

void AppTaskFieldMenu::setValues(Values values)
{
    m_values = std::move(values);
    apply();
}

// Everything derived from the values or the enabled flag is refreshed here, so each change to
// either must end in this call. The description is read only after the native menu has the new
// values, and the geometry is updated because the face text sets the width.
void AppTaskFieldMenu::apply()
{
    m_native->update(m_values.title, m_values.entries, m_values.selectedID, m_values.selectedTitle,
                     isEnabled());
    setAccessibleDescription(m_native->accessibilityValue());
    updateGeometry();
    update();
}

std::optional<AppTaskMenuEntry> AppTaskFieldMenu::chosenEntry() const
{
    // The first match wins if ids repeat, and an id that matches no entry gives no choice, hence
    // no symbol.
    for (const AppTaskMenuEntry& entry : m_values.entries) {
        if (entry.id == m_values.selectedID)
            return entry;
    }
    return std::nullopt;
}

QString AppTaskFieldMenu::faceText() const
{
    // A given title replaces the text even when it is an empty string, while the symbol still
    // comes from the chosen entry.
    if (m_values.selectedTitle)
        return *m_values.selectedTitle;
    const auto chosen = chosenEntry();
    return chosen ? chosen->title : QString();
}

QSize AppTaskFieldMenu::sizeHint() const
{
    const QFontMetrics metrics(font());
    const auto chosen = chosenEntry();
    // With a text height of 16 this reserves 22, and paintEvent uses 14 + 6 = 20 of it.
    const int image = chosen && chosen->systemImage ? metrics.height() + faceSpacing : 0;
    return {2 * menuHorizontalPadding + image + metrics.horizontalAdvance(faceText()) +
                faceSpacing + qCeil(chevronSize()),
            fieldHeight};
}

void AppTaskFieldMenu::mousePressEvent(QMouseEvent*)
{
    // Focus is requested before the menu opens, and the menu opens on the press, not on the
    // release.
    setFocus(Qt::MouseFocusReason);
    m_native->open();
}

void AppTaskFieldMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Down) {
        m_native->open();
        return;
    }
    // Other keys go to the base class, which ignores them so that a parent widget can act on them.
    QWidget::keyPressEvent(event);
}

void AppTaskFieldMenu::enterEvent(QEnterEvent*)
{
    m_isHovering = true;
    update();
}

void AppTaskFieldMenu::leaveEvent(QEvent*)
{
    m_isHovering = false;
    update();
}

void AppTaskFieldMenu::focusInEvent(QFocusEvent*)
{
    m_native->focusChanged(true);
}

void AppTaskFieldMenu::focusOutEvent(QFocusEvent*)
{
    m_native->focusChanged(false);
}

void AppTaskFieldMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // Only cursor objects directly under this widget are switched; those of nested widgets are
        // left alone. apply then passes the new enabled flag to the native menu.
        for (PointerCursor* cursor : findChildren<PointerCursor*>(Qt::FindDirectChildrenOnly))
            cursor->setEnabled(isEnabled());
        apply();
    }
}

void AppTaskFieldMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorScheme scheme = colorSchemeOf(this);
    // The menu handles the press itself, so the field never shows the pressed gradient.
    const AppTaskFieldSurfaceState state{.isEnabled = isEnabled(),
                                         .isFocused = m_isFocused,
                                         .isPresented = m_isPresented,
                                         .respondsToHover = true,
                                         .isHovering = m_isHovering};
    AppTaskFieldSurface::paint(painter, rect(), m_values.background, state, scheme);

    painter.setOpacity(isEnabled() ? 1 : 0.45);
    const QColor foreground = m_values.foreground.resolve(scheme);
    const QFontMetrics metrics(font());
    qreal x = menuHorizontalPadding;
    const auto chosen = chosenEntry();
    if (chosen && chosen->systemImage) {
        const qreal size = metrics.height() - 2;
        const QColor imageColor =
            chosen->imageColor ? chosen->imageColor->resolve(scheme) : foreground;
        paintSymbol(painter, QRectF(x, (height() - size) / 2, size, size), *chosen->systemImage,
                    imageColor);
        x += size + faceSpacing;
    }
    const qreal chevron = chevronSize();
    // Qt 6.4 cannot ask a face for tabular figures, so equal-width digits take the monospaced face.
    const QFont face = m_values.usesMonospacedDigits
                           ? monospacedFont(textStyleSize(TextStyle::body), QFont::Normal)
                           : font();
    painter.setFont(face);
    painter.setPen(foreground);
    // The text takes what lies between the symbol and the chevron. At a width of 200 with no
    // symbol and a chevron of 11, that is 200 - 7 - 7 - 6 - 11 = 169.
    const QRectF textRect(x, 0, width() - x - menuHorizontalPadding - faceSpacing - chevron,
                          height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                     metrics.elidedText(faceText(), Qt::ElideRight, qRound(textRect.width())));
    paintChevron(painter,
                 QRectF(width() - menuHorizontalPadding - chevron, (height() - chevron) / 2,
                        chevron, chevron),
                 m_isPresented, foreground);
}

} // namespace DesignSystem

#include "moc_AppTaskFieldControls.cpp"
