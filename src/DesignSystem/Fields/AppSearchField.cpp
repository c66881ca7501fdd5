/*
 * Wraps a frameless QLineEdit in a painted rounded field with a magnifying glass, a clear button
 * and an animated focus border. The line edit holds the text, and its signals drive the clear
 * button, the outgoing textChanged() and the submit callback. Its focus events, seen through an
 * event filter, drive the border animation. Size, opacity, cursor and disabled state are all
 * derived from m_options in apply(), which runs at construction and again whenever the enabled
 * state changes.
 */
#include "DesignSystem/Fields/AppSearchField.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace DesignSystem {

static constexpr int searchHorizontalPadding = 10;
static constexpr int contentSpacing = 7;

AppSearchField::AppSearchField(const QString& placeholder, Options options,
                               std::function<void()> onSubmit, QWidget* parent)
    : QWidget(parent), m_placeholder(placeholder), m_options(options),
      m_onSubmit(std::move(onSubmit)), m_edit(new QLineEdit(this)),
      m_focus(new AnimatedValue(0, 140, this)), m_cursor(textInputCursor(this, options.isEnabled))
{
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(placeholder);
    // A placeholder is not a name: a screen reader would announce an unnamed text field.
    m_edit->setAccessibleName(placeholder);
    m_edit->setFont(textFont(TextStyle::body));
    QPalette transparentBase = m_edit->palette();
    // The line edit would otherwise paint its own rectangle over the rounded background drawn in
    // paintEvent().
    transparentBase.setColor(QPalette::Base, Qt::transparent);
    m_edit->setPalette(transparentBase);
    // Keyboard focus goes to the inner edit, not to this widget, so its focus events have to be
    // watched there.
    m_edit->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    // Room for the magnifying glass, painted before the text.
    const int glass = qRound(textStyleSize(TextStyle::body) * textScale());
    // The text starts after the padding, the glass and a gap: with a glass of 13 that is 10 + 13 +
    // 7 = 30. These must match the place where paintEvent() draws the glass.
    layout->setContentsMargins(searchHorizontalPadding + glass + contentSpacing, 0,
                               searchHorizontalPadding - 4, 0);
    layout->setSpacing(contentSpacing);
    layout->addWidget(m_edit, 1);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The first non-empty text creates the button. While the field has stayed empty there is
        // nothing to hide, so none is built.
        if (!text.isEmpty() || m_clear)
            clearButton()->setVisible(!text.isEmpty());
        emit textChanged(text);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        if (m_onSubmit)
            m_onSubmit();
    });
    connect(m_focus, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    // Must be set before apply(), which casts graphicsEffect() and uses it without a null check.
    setGraphicsEffect(new QGraphicsOpacityEffect(this));
    apply();
}

// Behind the text, next after it for the keyboard.
AppIconButton* AppSearchField::clearButton()
{
    if (m_clear)
        return m_clear;
    // Built with the current options, so a button created while the field is disabled starts out
    // disabled as well.
    m_clear = new AppIconButton(QStringLiteral("Limpar busca"), QStringLiteral("xmark.circle.fill"),
                                clearOptions(), {}, this);
    m_clear->hide();
    layout()->addWidget(m_clear);
    // Clearing the edit emits its textChanged, which hides this button and passes the empty text
    // on, just as deleting by hand does.
    connect(m_clear, &QAbstractButton::clicked, m_edit, &QLineEdit::clear);
    setTabOrder(m_edit, m_clear);
    return m_clear;
}

QString AppSearchField::text() const
{
    return m_edit->text();
}

void AppSearchField::setText(const QString& text)
{
    // A text that differs from the current one takes the same path as typing: the clear button is
    // updated and textChanged() is emitted.
    m_edit->setText(text);
}

void AppSearchField::setFieldEnabled(bool isEnabled)
{
    m_options.isEnabled = isEnabled;
    apply();
}

QString AppSearchField::disabledReason() const
{
    return m_placeholder + QStringLiteral(" não está disponível neste contexto");
}

void AppSearchField::apply()
{
    setMinimumHeight(m_options.height);
    // A fixed width overrides the maximum. Without one the field may shrink to 0 and grow to its
    // maximum, or without limit if it has none.
    if (m_options.fixedWidth) {
        setFixedWidth(*m_options.fixedWidth);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(m_options.maximumWidth.value_or(QWIDGETSIZE_MAX));
    }
    setSizePolicy(m_options.fixedWidth ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                  QSizePolicy::Fixed);
    // The button may not exist yet; clearButton() then reads the options when it builds it.
    if (m_clear)
        m_clear->setOptions(clearOptions());
    static_cast<QGraphicsOpacityEffect*>(graphicsEffect())
        ->setOpacity(m_options.isEnabled ? 1 : 0.42);
    m_cursor->setEnabled(m_options.isEnabled);
    appDisabled(this, !m_options.isEnabled, disabledReason());
}

AppIconButtonOptions AppSearchField::clearOptions() const
{
    return {.isEnabled = m_options.isEnabled, .hitTarget = 24, .glyphSize = 12};
}

QSize AppSearchField::sizeHint() const
{
    const int width =
        m_options.fixedWidth.value_or(std::min(240, m_options.maximumWidth.value_or(240)));
    return {width, m_options.height};
}

bool AppSearchField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_focus->animateTo(event->type() == QEvent::FocusIn ? 1 : 0);
    // The edit must still receive its focus events, so nothing is consumed.
    return false;
}

void AppSearchField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorScheme scheme = colorSchemeOf(this);
    const QRectF bounds = rect();
    // Half the configured height makes the ends full half circles when the field is exactly that
    // tall.
    const qreal radius = m_options.height * 0.5;
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);
    QColor background;
    switch (m_options.appearance) {
    case AppSearchFieldAppearance::standard:
        background = SystemColor::controlBackground().resolve(scheme);
        break;
    case AppSearchFieldAppearance::toolbar:
        background = faded(secondary, 0.1);
        break;
    case AppSearchFieldAppearance::capsule:
        background = faded(secondary, 0.08);
        break;
    }
    fillRounded(painter, bounds, radius, background);

    // The resting border fades into the accent border as the field gains focus.
    const qreal focus = m_focus->value();
    // The capsule look has no border at rest; its outline appears only with focus.
    const QColor resting = m_options.appearance == AppSearchFieldAppearance::capsule
                               ? QColor(Qt::transparent)
                               : faded(SystemColor::separator().resolve(scheme), 0.75);
    // Two strokes cross-fade. At focus 0 only the resting border shows, 0.5 wide; at 0.5 both are
    // at half strength and the accent is 0.75 wide; at 1 only the accent is left, 1 wide.
    strokeInside(painter, bounds, radius, faded(resting, 1 - focus), 0.5);
    strokeInside(painter, bounds, radius, faded(BrandAccent::color().resolve(scheme), focus),
                 0.5 + 0.5 * focus);

    const qreal glass = textStyleSize(TextStyle::body) * textScale();
    // Centred on the actual height, so the glass stays in the middle if a layout makes the field
    // taller.
    paintSymbol(painter, QRectF(searchHorizontalPadding, (height() - glass) / 2, glass, glass),
                QStringLiteral("magnifyingglass"), secondary);
}

} // namespace DesignSystem

#include "moc_AppSearchField.cpp"
