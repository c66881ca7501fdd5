/*
 * Lays out a search field, drop-down menus and a clear button, and paints the active chips by hand
 * beside or below them. The setters for chips and engagement kinds drop a value equal to the
 * current one; otherwise they store it and call refreshControls, which updates the menu summaries,
 * creates late controls, then runs arrange and repaints. A user's chip edit goes through
 * editChips, which changes the bar first and then emits the new list. arrange leaves the chips'
 * origin in m_chipsLeft and m_chipsTop, from which chipRects derives the rectangles shared by
 * painting and hit testing.
 */
#include "Tasks/Widgets/List/TaskFilterBar.h"

#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Timeline/TodayFilterBarLogic.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr int searchWidth = 220;
constexpr int searchHeight = 32;
constexpr int barSpacing = 8;
constexpr int chipGap = 6;
constexpr int chipPadding = 8;
constexpr int chipCloseSize = 8;
constexpr int chipHeight = 24;

// Measuring in chipRects and drawing in paintEvent both use this font; with two different fonts
// the text would no longer fit its capsule.
QFont chipFont()
{
    return textFont(TextStyle::caption, QFont::Medium);
}

// The order here is the order of the entries in the engagement menu.
constexpr TimelineEngagementKind engagementMenuKinds[] = {
    TimelineEngagementKind::task, TimelineEngagementKind::routine, TimelineEngagementKind::meeting};

} // namespace

TaskFilterBar::TaskFilterBar(QWidget* parent) : QWidget(parent)
{
    AppSearchField::Options options;
    options.appearance = AppSearchFieldAppearance::toolbar;
    options.fixedWidth = searchWidth;
    options.height = searchHeight;
    m_search = new AppSearchField(TodayFilterBarLogic::searchPlaceholder, options, {}, this);
    connect(m_search, &AppSearchField::textChanged, this, &TaskFilterBar::searchTextEdited);
    const QList<TodayFilterBarLogic::ChipMenu> chipMenus = TodayFilterBarLogic::chipMenus();
    // m_chipMenus runs parallel to TodayFilterBarLogic::chipMenus(): the captured index picks the
    // button from one list and its title and parameter from the other, so both must keep the same
    // order.
    for (int i = 0; i < chipMenus.size(); ++i)
        m_chipMenus.append(new AppFilterMenu(
            chipMenus[i].title, chipMenus[i].symbol, std::nullopt, std::nullopt, true,
            [this, i] { return makeMenu(i); }, this));
    refreshControls();
}

// Each menu's items are made as it opens.
QMenu* TaskFilterBar::makeMenu(int menuIndex)
{
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToShow, this, [this, menuIndex] { rebuildMenu(menuIndex); });
    return menu;
}

// After the chip menus in the keyboard's order, before the clear button.
void TaskFilterBar::makeEngagementMenu()
{
    // The index passed on is one past the last chip menu, which rebuildMenu recognises and hands
    // to rebuildEngagementMenu.
    m_engagementMenu = new AppFilterMenu(
        TodayFilterBarLogic::engagementTitle, QStringLiteral("calendar.badge.clock"), std::nullopt,
        std::nullopt, true, [this] { return makeMenu(int(m_chipMenus.size())); }, this);
    setTabOrder(m_chipMenus.last(), m_engagementMenu);
}

StyledButton* TaskFilterBar::clearButton()
{
    if (m_clear)
        return m_clear;
    m_clear = new StyledButton(ButtonStyle::content, this);
    // An explicit hide keeps the button hidden when the bar itself is shown; refreshControls
    // decides when it appears.
    m_clear->hide();
    m_clear->setText(TodayFilterBarLogic::clearAllTitle);
    m_clear->setSymbol(QStringLiteral("xmark.circle"), 11);
    m_clear->setLabelFont(textFont(TextStyle::caption));
    m_clear->setForeground(SystemColor::secondaryLabel());
    m_clear->setCursor(Qt::PointingHandCursor);
    // Empties the chip list only; the engagement kinds and the search text stay as they are.
    connect(m_clear, &QAbstractButton::clicked, this, [this] { editChips({}); });
    setTabOrder(m_engagementMenu ? m_engagementMenu : m_chipMenus.last(), m_clear);
    return m_clear;
}

QList<AppFilterMenu*> TaskFilterBar::menus() const
{
    QList<AppFilterMenu*> all = m_chipMenus;
    // The engagement button outlives its use: once made it is merely hidden, so the kinds, not the
    // pointer, tell whether it belongs to the row.
    if (m_engagementKinds)
        all.append(m_engagementMenu);
    return all;
}

void TaskFilterBar::setSearchText(const QString& text)
{
    // Text the user typed comes back from the host unchanged and is not set a second time.
    if (m_search->text() != text)
        m_search->setText(text);
}

void TaskFilterBar::setChips(const QList<TaskFilterChip>& chips)
{
    // After editChips the host may send the same list back; the early return spares a second
    // layout. No signal leaves from here, so the exchange cannot loop.
    if (m_chips == chips)
        return;
    m_chips = chips;
    refreshControls();
}

void TaskFilterBar::setProjects(const QStringList& projectNames)
{
    // Stored without a refresh, because the menu reads the names when it next opens. The tag
    // source works the same way.
    m_projects = projectNames;
}

void TaskFilterBar::setAvailableTags(const QStringList& tags)
{
    setAvailableTagSource([tags] { return tags; });
}

void TaskFilterBar::setAvailableTagSource(std::function<QStringList()> tags)
{
    m_tags = std::move(tags);
}

void TaskFilterBar::setEngagementKinds(const std::optional<QSet<TimelineEngagementKind>>& kinds)
{
    // No value and an empty set differ: the first hides the menu, the second shows it with nothing
    // checked.
    if (m_engagementKinds == kinds)
        return;
    m_engagementKinds = kinds;
    refreshControls();
}

void TaskFilterBar::editChips(const QList<TaskFilterChip>& chips)
{
    // Applied before the signal, so listeners already find the new list in chips().
    setChips(chips);
    emit chipsEdited(chips);
}

// The menu past the chips is the engagement menu, which exists once its button does.
void TaskFilterBar::rebuildEngagementMenu()
{
    QMenu* menu = m_engagementMenu->menu();
    // Clearing deletes the actions the menu owns and their connections with them, so repeated
    // openings do not pile up entries.
    menu->clear();
    const QSet<TimelineEngagementKind> kinds =
        m_engagementKinds.value_or(QSet<TimelineEngagementKind>{});
    for (const TimelineEngagementKind kind : engagementMenuKinds) {
        QAction* action = menu->addAction(TimelineEngagementFilter::rawValue(kind));
        action->setCheckable(true);
        action->setChecked(kinds.contains(kind));
        connect(action, &QAction::triggered, this, [this, kinds, kind] {
            const auto next = TodayFilterBarLogic::toggled(kinds, kind);
            setEngagementKinds(next);
            emit engagementKindsEdited(next);
        });
    }
    if (!kinds.isEmpty()) {
        menu->addSeparator();
        connect(
            menu->addAction(TodayFilterBarLogic::clearTitle(TodayFilterBarLogic::engagementTitle)),
            &QAction::triggered, this, [this] {
                // An empty set rather than no value, so the menu stays visible after its selection
                // is cleared.
                setEngagementKinds(QSet<TimelineEngagementKind>{});
                emit engagementKindsEdited({});
            });
    }
}

void TaskFilterBar::rebuildMenu(int menuIndex)
{
    if (menuIndex == m_chipMenus.size())
        return rebuildEngagementMenu();
    const TodayFilterBarLogic::ChipMenu chipMenu = TodayFilterBarLogic::chipMenus()[menuIndex];
    QMenu* menu = m_chipMenus[menuIndex]->menu();
    menu->clear();
    // The tag source is called here, at opening time; without a source the list is empty and the
    // menu falls through to the disabled line below.
    const QStringList options = chipMenu.parameter == TaskFilterParameter::project ? m_projects
                                : chipMenu.parameter == TaskFilterParameter::tag
                                    ? (m_tags ? m_tags() : QStringList())
                                    : TodayFilterBarLogic::priorityOptions();
    if (options.isEmpty()) {
        menu->addAction(TodayFilterBarLogic::nothingAvailable)->setEnabled(false);
        return;
    }
    const QStringList selected = TodayFilterBarLogic::selectedValues(m_chips, chipMenu.parameter);
    for (const QString& option : options) {
        // Tags are listed bare, while their chips carry the title from valueTitle. The option
        // itself, not the title shown, is what goes into the chip.
        QAction* action =
            menu->addAction(chipMenu.parameter == TaskFilterParameter::tag
                                ? option
                                : TodayFilterBarLogic::valueTitle(chipMenu.parameter, option));
        action->setCheckable(true);
        action->setChecked(selected.contains(option));
        // Toggles against m_chips as it is when the action fires, not as it was when the menu was
        // built.
        connect(action, &QAction::triggered, this, [this, chipMenu, option] {
            editChips(TodayFilterBarLogic::toggled(m_chips, {chipMenu.parameter, option}));
        });
    }
    if (!selected.isEmpty()) {
        menu->addSeparator();
        connect(menu->addAction(TodayFilterBarLogic::clearTitle(chipMenu.title)),
                &QAction::triggered, this, [this, chipMenu] {
                    editChips(TodayFilterBarLogic::cleared(m_chips, chipMenu.parameter));
                });
    }
}

void TaskFilterBar::refreshControls()
{
    const QList<TodayFilterBarLogic::ChipMenu> specs = TodayFilterBarLogic::chipMenus();
    for (int i = 0; i < m_chipMenus.size(); ++i) {
        const qsizetype count =
            TodayFilterBarLogic::selectedValues(m_chips, specs[i].parameter).size();
        m_chipMenus[i]->setSelection(TodayFilterBarLogic::selectionSummary(count),
                                     TodayFilterBarLogic::accessibilitySelectionSummary(count));
    }
    // The button is made the first time kinds are given; a bar that never receives any never
    // creates it.
    if (m_engagementKinds && !m_engagementMenu)
        makeEngagementMenu();
    if (m_engagementMenu) {
        const qsizetype kinds = m_engagementKinds ? m_engagementKinds->size() : 0;
        m_engagementMenu->setSelection(TodayFilterBarLogic::selectionSummary(kinds),
                                       TodayFilterBarLogic::accessibilitySelectionSummary(kinds));
        m_engagementMenu->setVisible(m_engagementKinds.has_value());
    }
    // Must come before arrange, which uses m_clear unchecked whenever there are chips. Without
    // chips a button that was never needed is not created.
    if (!m_chips.isEmpty() || m_clear)
        clearButton()->setVisible(!m_chips.isEmpty());
    arrange();
    update();
}

// Places everything in one row if it fits, otherwise search, menus and clear button each on their
// own line. With menus 100, 110 and 110 wide the row needs 220 + 320 + 3 * 8 = 564, so a width of
// 600 holds it; a clear button 120 wide raises that to 692 and the bar wraps.
void TaskFilterBar::arrange()
{
    QList<QWidget*> menus;
    for (AppFilterMenu* menu : this->menus())
        menus.append(menu);
    int rowWidth = searchWidth;
    for (QWidget* menu : menus)
        rowWidth += barSpacing + menu->sizeHint().width();
    const bool showsClear = !m_chips.isEmpty();
    if (showsClear)
        rowWidth += barSpacing + m_clear->sizeHint().width();
    const int lineHeight = searchHeight;
    // A width of 0 means the bar has no size yet, and it is treated as one row instead of being
    // wrapped.
    const bool oneRow = width() == 0 || rowWidth <= width();
    m_search->setGeometry(0, 0, searchWidth, searchHeight);
    int x = oneRow ? searchWidth + barSpacing : 0;
    int y = oneRow ? 0 : lineHeight + barSpacing;
    for (QWidget* menu : menus) {
        const QSize hint = menu->sizeHint();
        // Centres the control in the 32-point line: one 24 high sits 4 below the line's top.
        menu->setGeometry(x, y + (lineHeight - hint.height()) / 2, hint.width(), hint.height());
        x += hint.width() + barSpacing;
    }
    if (!oneRow && showsClear) {
        x = 0;
        y += lineHeight + barSpacing;
    }
    if (showsClear) {
        const QSize hint = m_clear->sizeHint();
        m_clear->setGeometry(x, y + (lineHeight - hint.height()) / 2, hint.width(), hint.height());
        x += hint.width() + barSpacing;
    }
    // x already includes the 8-point gap, so the first chip starts 12 after the last control.
    m_chipsLeft = x + 4;
    m_chipsTop = y + (lineHeight - chipHeight) / 2.0;
    // Wrapped with chips, y is 80 and the bar is 112 high; wrapped without them, 72. A changed
    // height brings resizeEvent and arrange round once more, which settles because the height
    // depends on the width and the size hints, not on itself.
    setFixedHeight(y + lineHeight);
}

void TaskFilterBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

QString TaskFilterBar::chipText(const TaskFilterChip& chip)
{
    return TodayFilterBarLogic::valueTitle(chip.parameter, chip.value);
}

QList<QRectF> TaskFilterBar::chipRects() const
{
    QList<QRectF> rects;
    const QFontMetrics metrics(chipFont());
    qreal x = m_chipsLeft;
    for (const TaskFilterChip& chip : m_chips) {
        // Padding on both sides, the text, a gap of 6 and the cross: text 40 wide gives 16 + 40 +
        // 6 + 8 = 70, and the next chip starts 76 further on.
        const qreal width =
            chipPadding * 2 + metrics.horizontalAdvance(chipText(chip)) + 6 + chipCloseSize;
        rects << QRectF(x, m_chipsTop, width, chipHeight);
        x += width + chipGap;
    }
    return rects;
}

QRectF TaskFilterBar::chipRect(qsizetype index) const
{
    const QList<QRectF> rects = chipRects();
    // An index out of range gives an empty rectangle.
    return index >= 0 && index < rects.size() ? rects[index] : QRectF();
}

void TaskFilterBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor accent = BrandAccent::color().resolve(scheme);
    const QColor text = SystemColor::primaryLabel().resolve(scheme);
    const QList<QRectF> rects = chipRects();
    painter.setFont(chipFont());
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const QRectF& chip = rects.at(i);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(accent, 0.14));
        painter.drawPath(capsulePath(chip));
        strokeInside(painter, chip, chip.height() / 2, faded(accent, 0.4), 0.5);
        painter.setPen(text);
        // Takes 8 off the left and 22 off the right (padding, cross and gap), which leaves exactly
        // the text width measured in chipRects.
        painter.drawText(chip.adjusted(chipPadding, 0, -chipPadding - chipCloseSize - 6, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, chipText(m_chips.at(i)));
        paintSymbol(painter,
                    QRectF(chip.right() - chipPadding - chipCloseSize,
                           chip.center().y() - chipCloseSize / 2.0, chipCloseSize, chipCloseSize),
                    QStringLiteral("xmark"), faded(text, 0.7));
    }
}

// A release anywhere on a chip removes it, not just on the cross. The loop ends right after the
// edit, since the rectangles were computed for the old list; a release outside the chips goes to
// the base class.
void TaskFilterBar::mouseReleaseEvent(QMouseEvent* event)
{
    const QList<QRectF> rects = chipRects();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        if (!rects.at(i).contains(event->position()))
            continue;
        QList<TaskFilterChip> left = m_chips;
        left.removeAt(i);
        editChips(left);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

#include "moc_TaskFilterBar.cpp"
