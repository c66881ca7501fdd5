/*
 * Implements two ways to pick one QVariant from a list. AppHeaderTabs builds a child button per
 * option and lets each draw its own pill and hover fade; AppSegmentedTabs has no child widgets and
 * computes its segments from its width, for painting and hit testing alike. In both,
 * setSelection() changes only what is shown, while selectionChanged comes from a tab click or from
 * choose(), after the new value is stored. Options are matched by value.
 */
#include "DesignSystem/Controls/AppHeaderTabs.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/SegmentedTabsAccessible.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace DesignSystem {

static constexpr int tabPadding = 12;

AppHeaderTabButton::AppHeaderTabButton(const QString& title, QWidget* parent)
    : StyledButton(ButtonStyle::content, parent), m_hover(new AnimatedValue(0, 140, this))
{
    setText(title);
    // The base class's hover animation is turned off because m_hover runs the fade here; its
    // changes repaint the tab.
    setAnimatesHover(false);
    setFocusPolicy(Qt::TabFocus);
    setLabelFont(textFont(TextStyle::callout));
    setAccessibleName(title);
    pointerCursor(this, true, false);
    connect(m_hover, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

// As wide as the semibold title, selected or not, so a selection never shifts the strip.
QSize AppHeaderTabButton::sizeHint() const
{
    const QFontMetrics semibold(textFont(TextStyle::callout, QFont::DemiBold));
    return {semibold.horizontalAdvance(text()) + 2 * tabPadding + 1, AppHeaderTabs::stripHeight};
}

void AppHeaderTabButton::setTabSelected(bool isSelected)
{
    setSelected(isSelected);
    setAccessibleDescription(isSelected ? QStringLiteral("selecionado") : QString());
}

void AppHeaderTabButton::setTabHovering(bool isHovering)
{
    m_isHovering = isHovering;
    m_hover->animateTo(isHovering ? 1 : 0);
}

void AppHeaderTabButton::enterEvent(QEnterEvent* event)
{
    StyledButton::enterEvent(event);
    // The pointer can enter a disabled tab too, which must not light up.
    setTabHovering(isEnabled());
}

void AppHeaderTabButton::leaveEvent(QEvent* event)
{
    StyledButton::leaveEvent(event);
    setTabHovering(false);
}

void AppHeaderTabButton::changeEvent(QEvent* event)
{
    StyledButton::changeEvent(event);
    // The pointer may still be inside when the tab is disabled, so the highlight is dropped here
    // rather than on leaving. Enabling the tab again does not bring it back; the next enter does.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setTabHovering(false);
}

void AppHeaderTabButton::paintBackground(QPainter& painter, const QRectF& bounds)
{
    // While the tab is unselected, the gradient's argument follows the fade: 0 at rest, 0.15
    // halfway and 0.3 at full hover.
    const QRectF pill = bounds.adjusted(3, 3, -3, -3);
    if (isSelected())
        fillAccentUnderLabel(painter, pill, 7, colorSchemeOf(this));
    else
        fillGradient(painter, pill, 7, BrandAccent::gradient(0.3 * m_hover->value()),
                     colorSchemeOf(this));
}

void AppHeaderTabButton::paintLabel(QPainter& painter, const QRectF&)
{
    const ColorScheme scheme = colorSchemeOf(this);
    painter.setFont(textFont(TextStyle::callout, isSelected() ? QFont::DemiBold : QFont::Normal));
    painter.setPen(isSelected() ? BrandAccent::foreground().resolve(scheme)
                                : SystemColor::primaryLabel().resolve(scheme));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

AppHeaderTabs::AppHeaderTabs(const QString& title, QList<QVariant> options,
                             std::function<QString(const QVariant&)> label, QVariant selection,
                             QWidget* parent)
    : QWidget(parent), m_options(std::move(options)), m_selection(std::move(selection))
{
    setAccessibleName(title);
    setFixedHeight(stripHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // m_tabs is filled in the order of m_options. setSelection() pairs the two by index, so they
    // must keep the same length and order.
    for (const QVariant& option : m_options) {
        auto* tab = new AppHeaderTabButton(label(option), this);
        layout->addWidget(tab);
        m_tabs << tab;
        // The lambda holds its own copy of the option. A click on the tab already selected emits
        // again, unlike AppSegmentedTabs::choose().
        connect(tab, &QAbstractButton::clicked, this, [this, option] {
            setSelection(option);
            emit selectionChanged(option);
        });
    }
    // Only now do the tabs exist, so the initial selection can be shown.
    setSelection(m_selection);
}

void AppHeaderTabs::setSelection(const QVariant& selection)
{
    m_selection = selection;
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setTabSelected(m_options[i] == selection);
}

void AppHeaderTabs::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor primary = SystemColor::primaryLabel().resolve(this);
    fillRounded(painter, rect(), 8, faded(primary, 0.07));
    strokeInside(painter, rect(), 8, faded(primary, 0.12), 0.5);
}

AppSegmentedTabs::AppSegmentedTabs(const QString& title,
                                   QList<std::pair<QVariant, QString>> options, QVariant selection,
                                   int height, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)), m_selection(std::move(selection))
{
    // Before the name: naming the widget already builds its accessible interface.
    SegmentedTabsAccessible::install();
    setAccessibleName(title);
    setFixedHeight(height);
    setFont(textFont(TextStyle::callout));
    setFocusPolicy(Qt::StrongFocus);
    pointerCursor(this, true, false);
}

void AppSegmentedTabs::setSelection(const QVariant& selection)
{
    m_selection = selection;
    update();
}

QSize AppSegmentedTabs::sizeHint() const
{
    const QFontMetrics metrics(textFont(TextStyle::callout, QFont::DemiBold));
    int widest = 0;
    for (const auto& option : m_options)
        widest = std::max(widest, metrics.horizontalAdvance(option.second));
    // Each segment is given room for the widest semibold title plus 24, so any option fits when
    // selected. Three options, the widest 60, ask for 3 * 84 + 4 = 256.
    return {static_cast<int>(m_options.size()) * (widest + 24) + 4, height()};
}

QRectF AppSegmentedTabs::segmentRect(int index) const
{
    // The 4 is a 2-pixel margin on both sides. At a width of 256, three options get 84 each and
    // the second starts at 86. max() avoids dividing by zero when there are no options.
    const qreal width = (this->width() - 4.0) / std::max<qsizetype>(1, m_options.size());
    return {2 + index * width, 2, width, height() - 4.0};
}

int AppSegmentedTabs::segmentAt(const QPoint& point) const
{
    // QRectF::contains() counts the edges as inside, so a point on a shared edge goes to the left
    // segment: with segments 84 wide, x = 86 gives index 0. A point in the outer margin gives -1.
    for (int i = 0; i < m_options.size(); ++i) {
        if (segmentRect(i).contains(point))
            return i;
    }
    return -1;
}

int AppSegmentedTabs::selectedIndex() const
{
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_options[i].first == m_selection)
            return i;
    }
    return -1;
}

void AppSegmentedTabs::choose(int index)
{
    // Turns away the -1 of segmentAt() and the option already selected, so neither causes an
    // announcement or a signal.
    if (index < 0 || index >= m_options.size() || m_options[index].first == m_selection)
        return;
    setSelection(m_options[index].first);
    // Sent after the value is stored, so a screen reader that queries the widget in response meets
    // the new selection.
    QAccessibleEvent changed(this, QAccessible::SelectionAdd);
    changed.setChild(index);
    QAccessible::updateAccessibility(&changed);
    emit selectionChanged(m_selection);
}

void AppSegmentedTabs::mousePressEvent(QMouseEvent* event)
{
    choose(segmentAt(event->position().toPoint()));
}

void AppSegmentedTabs::keyPressEvent(QKeyEvent* event)
{
    // Left and Right stop at the ends rather than wrap. With nothing selected, at is -1 and both
    // lead to index 0. With no options, last is -1 and choose() refuses every index passed here.
    const int last = int(m_options.size()) - 1;
    const int at = selectedIndex();
    switch (event->key()) {
    case Qt::Key_Left:
        choose(std::max(0, at - 1));
        break;
    case Qt::Key_Right:
        choose(std::min(last, at + 1));
        break;
    case Qt::Key_Home:
        choose(0);
        break;
    case Qt::Key_End:
        choose(last);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void AppSegmentedTabs::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor primary = SystemColor::primaryLabel().resolve(scheme);
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    fillRounded(painter, rect(), 7, faded(primary, 0.07));
    for (int i = 0; i < m_options.size(); ++i) {
        const QRectF segment = segmentRect(i);
        const bool selected = m_options[i].first == m_selection;
        // A divider is drawn on a segment's left edge only if neither that segment nor the one
        // before it is selected. With four options and the second selected, only the fourth draws
        // one.
        if (selected)
            fillRounded(painter, segment, 5, BrandAccent::textSurface().resolve(scheme));
        else if (i > 0 && m_options[i - 1].first != m_selection)
            painter.fillRect(QRectF(segment.left(), segment.top() + 5, 1, segment.height() - 10),
                             faded(primary, 0.12));
        painter.setFont(textFont(TextStyle::callout, selected ? QFont::DemiBold : QFont::Normal));
        painter.setPen(selected ? BrandAccent::foreground().resolve(scheme) : primary);
        painter.drawText(segment, Qt::AlignCenter, m_options[i].second);
    }
    if (hasFocus())
        paintFocusRing(painter, rect(), 7, scheme);
}

} // namespace DesignSystem

#include "moc_AppHeaderTabs.cpp"
