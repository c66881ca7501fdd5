/*
 * Draws task fields on a shared painted surface and lays a caption and help line around them. The
 * text field and the container each turn their own state into an AppTaskFieldSurfaceState, which
 * paintEvent hands to AppTaskFieldSurface::paint. State setters and event handlers therefore only
 * store a value and call update(); the look is worked out at the next paint. AppLabeledField
 * paints nothing itself and only stacks widgets.
 */
#include "DesignSystem/Fields/AppTaskTextField.h"

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace DesignSystem {

static constexpr int textHorizontalPadding = 7;
static constexpr int textVerticalPadding = 5;
static constexpr int minimumFieldHeight = 26;

AppTaskTextField::AppTaskTextField(QWidget* parent) : QLineEdit(parent)
{
    // The native frame and focus ring are turned off because the surface draws the field's border.
    setFrame(false);
    setFont(textFont(TextStyle::body));
    setTextMargins(textHorizontalPadding, textVerticalPadding, textHorizontalPadding,
                   textVerticalPadding);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette transparentBase = palette();
    // QLineEdit fills its background with Base, which would cover the surface painted beneath it.
    transparentBase.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparentBase);
    new AppTaskFieldCursor(this, true);
}

void AppTaskTextField::setInvalid(bool isInvalid)
{
    m_isInvalid = isInvalid;
    update();
}

void AppTaskTextField::setExternalFocus(std::optional<bool> isFocused)
{
    // Passing nullopt hands the border back to the widget's real keyboard focus.
    m_externalFocus = isFocused;
    update();
}

AppTaskFieldSurfaceState AppTaskTextField::surfaceState() const
{
    return {.isEnabled = isEnabled(),
            .isFocused = m_externalFocus.value_or(hasFocus()),
            .isInvalid = m_isInvalid,
            .isPresented = false,
            .isPressed = false,
            .respondsToHover = false};
}

QSize AppTaskTextField::sizeHint() const
{
    // Only the height has a floor: a hint of 120 by 22 becomes 120 by 26, and one 30 high stays as
    // it is.
    return QLineEdit::sizeHint().expandedTo(QSize(0, minimumFieldHeight));
}

void AppTaskTextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The border depends on hasFocus(), so the whole field is repainted, not just the text
    // cursor's area.
    update();
}

void AppTaskTextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

void AppTaskTextField::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before QLineEdit opens its own, since a widget takes
        // one active painter at a time. The surface goes first so the text lands on top.
        QPainter painter(this);
        AppTaskFieldSurface::paint(painter, rect(), TaskFieldColor::background(), surfaceState(),
                                   colorSchemeOf(this));
    }
    QLineEdit::paintEvent(event);
}

AppTaskFieldContainer::AppTaskFieldContainer(QWidget* content, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(textHorizontalPadding, textVerticalPadding, textHorizontalPadding,
                               textVerticalPadding);
    // With a vertical alignment alone, the content fills the width but keeps its own height,
    // centred in a taller field.
    layout->addWidget(content, 0, Qt::AlignVCenter);
    setMinimumHeight(minimumFieldHeight);
    new AppTaskFieldCursor(this, false);
}

AppTaskFieldSurfaceState AppTaskFieldContainer::surfaceState() const
{
    // The members not named here keep the defaults of AppTaskFieldSurfaceState.
    return {.isEnabled = isEnabled(), .isHovering = m_isHovering};
}

void AppTaskFieldContainer::enterEvent(QEnterEvent*)
{
    m_isHovering = true;
    update();
}

void AppTaskFieldContainer::leaveEvent(QEvent*)
{
    m_isHovering = false;
    update();
}

void AppTaskFieldContainer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    AppTaskFieldSurface::paint(painter, rect(), TaskFieldColor::background(), surfaceState(),
                               colorSchemeOf(this));
}

namespace {

// A label whose colour is an adaptive token, resolved when it paints.

} // namespace

AppLabeledField::AppLabeledField(const QString& title, std::optional<QString> help,
                                 QWidget* content, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new TintedLabel(title, textFont(TextStyle::caption, QFont::DemiBold),
                                      SystemColor::secondaryLabel()));
    layout->addWidget(content);
    // The title is what a screen reader calls the field, unless the field names itself.
    if (content && content->accessibleName().isEmpty())
        content->setAccessibleName(title);
    // An empty help text counts as none: no label is made, no spacing is spent on it, and
    // helpLabel() stays null.
    if (help && !help->isEmpty()) {
        m_help =
            new TintedLabel(*help, textFont(TextStyle::caption2), SystemColor::tertiaryLabel());
        m_help->setWordWrap(true);
        layout->addWidget(m_help);
    }
}

} // namespace DesignSystem

#include "moc_AppTaskTextField.cpp"
