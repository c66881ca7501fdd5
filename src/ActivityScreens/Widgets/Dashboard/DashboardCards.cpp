/*
 * Stacks four cards by hand rather than through a Qt layout. The geometry lives in place(), which
 * runs either to measure, for heightForWidth() and sizeHint(), or to move the cards, after
 * arrange(), a resize or a layout request. Both modes take their heights from heightAt(), so the
 * height reported to the parent and the height filled follow the same sums. Those heights are
 * cached by card and width, and whatever may change content or arrangement clears the cache before
 * placing again.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardCards.h"

#include "DesignSystem/Controls/AppCardSurface.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>

namespace {

QWidget* card(QWidget* section, QWidget* parent)
{
    DesignSystem::AppCardState state;
    state.isInteractive = false;
    state.cornerRadius = DashboardLayout::cardRadius;
    auto* inset = new QWidget;
    auto* layout = new QVBoxLayout(inset);
    const int margin = int(DashboardLayout::cardInset);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(section);
    // Surplus height goes to the stretch, so a section keeps its place at the top of a taller
    // card.
    layout->addStretch();
    auto* surface =
        new DesignSystem::AppCardSurface(DesignSystem::AppCardRole::standard, state, inset, parent);
    return surface;
}

} // namespace

// One layout pass asks for the same widths many times over (the page's column, the scroll
// area with and without its scroll bar, the move): each card is measured once per width until
// something in the cards changes. A card is measured through its section, which knows of its own
// changes at once, where the card's surface learns of them a few event turns later.
int DashboardCards::heightAt(const QWidget* card, int width) const
{
    const auto key = std::pair(card, width);
    if (const auto found = m_heights.constFind(key); found != m_heights.cend())
        return *found;
    // The card must be one of the four registered in the constructor: another pointer yields null
    // here.
    const QWidget* section = m_sections.value(card);
    const int margin = int(DashboardLayout::cardInset);
    const int inner = width - 2 * margin;
    // The section is asked for the width left inside the insets, and both insets are added back to
    // the answer. With an inset of 16, a card 400 wide measures its section at 368 and adds 32 to
    // that height. A section without height-for-width gives the same hint at each width.
    const int height = 2 * margin + (section->hasHeightForWidth() ? section->heightForWidth(inner)
                                                                  : section->sizeHint().height());
    m_heights.insert(key, height);
    return height;
}

DashboardCards::DashboardCards(QWidget* composition, QWidget* status, QWidget* trend,
                               QWidget* context, QWidget* parent)
    : QWidget(parent), m_composition(card(composition, this)), m_status(card(status, this)),
      m_trend(card(trend, this)), m_context(card(context, this))
{
    QWidget* const cards[] = {m_composition, m_status, m_trend, m_context};
    const QWidget* const sections[] = {composition, status, trend, context};
    for (int i = 0; i < 4; ++i) {
        // The two arrays pair up by index, so their orders must match or a card would be measured
        // through another card's section.
        m_sections.insert(cards[i], sections[i]);
        cards[i]->installEventFilter(this);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Moves the cards at once within the current width. If the parent then grants another size,
// resizeEvent() places them again.
void DashboardCards::arrange(const DashboardLayout& layout)
{
    m_layout = layout;
    // Earlier heights are dropped even at an unchanged width, and the parent is told to ask again
    // because another arrangement takes another total height.
    m_heights.clear();
    updateGeometry();
    place(width(), true);
}

// Can be const even when it moves cards: it changes the widgets pointed to and the mutable cache,
// not the pointers.
int DashboardCards::place(int width, bool move) const
{
    using A = DashboardLayout::Arrangement;
    const int gap = int(DashboardLayout::pageSpacing);
    const int spacing = int(DashboardLayout::columnSpacing);
    const auto put = [&](QWidget* card, int x, int y, int w, int h) {
        if (move)
            card->setGeometry(x, y, w, h);
    };
    switch (m_layout.arrangement) {
    case A::twoColumns: {
        // The division rounds down and the right column takes the odd pixel: 1001 wide with a
        // spacing of 20 gives 490 on the left and 491 on the right, both measured at 490.
        const int column = (width - spacing) / 2;
        const int composition = heightAt(m_composition, column);
        const int status = heightAt(m_status, column);
        const int trend = heightAt(m_trend, column);
        const int context = heightAt(m_context, column);
        put(m_composition, 0, 0, column, composition);
        put(m_trend, 0, composition + gap, column, trend);
        put(m_status, column + spacing, 0, width - column - spacing, status);
        put(m_context, column + spacing, status + gap, width - column - spacing, context);
        // The columns run independently, so the taller one sets the height.
        return std::max(composition + gap + trend, status + gap + context);
    }
    case A::compositionBesideStatus: {
        const int composition = int(DashboardLayout::compositionWidth);
        // A page narrower than the composition and the spacing leaves the status card 0 rather
        // than a negative width.
        const int statusWidth = std::max(width - composition - spacing, 0);
        // Top-aligned, each card at its own height.
        const int compositionHeight = heightAt(m_composition, composition);
        const int statusHeight = heightAt(m_status, statusWidth);
        const int top = std::max(compositionHeight, statusHeight);
        put(m_composition, 0, 0, composition, compositionHeight);
        put(m_status, composition + spacing, 0, statusWidth, statusHeight);
        const int trend = heightAt(m_trend, width);
        put(m_trend, 0, top + gap, width, trend);
        const int context = heightAt(m_context, width);
        put(m_context, 0, top + gap + trend + gap, width, context);
        return top + gap + trend + gap + context;
    }
    case A::singleColumn:
        // Leaves the switch for the stacking below.
        break;
    }
    int y = 0;
    for (QWidget* card : {m_composition, m_status, m_trend, m_context}) {
        const int h = heightAt(card, width);
        put(card, 0, y, width, h);
        y += h + gap;
    }
    // The loop adds a gap after the last card too, which is taken off here: four cards of 100 with
    // gaps of 10 reach 440 and return 430.
    return y - gap;
}

int DashboardCards::heightForWidth(int width) const
{
    return place(width, false);
}

QSize DashboardCards::sizeHint() const
{
    return {width(), heightForWidth(width())};
}

bool DashboardCards::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        m_heights.clear();
        // Posted to this widget rather than handled here, as Qt merges pending layout requests for
        // one receiver: several cards changing in one turn lead to one placement. The card still
        // gets its own event afterwards.
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
    return QWidget::eventFilter(watched, event);
}

bool DashboardCards::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        m_heights.clear();
        updateGeometry();
        place(width(), true);
    }
    return QWidget::event(event);
}

void DashboardCards::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The cache stays valid on a resize because the width is part of its key.
    place(width(), true);
}
