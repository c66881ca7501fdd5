/*
 * Draws the inbox page from InboxPageModel and turns presses, searches and menu choices into calls
 * on it. The model's changed signal leads to refresh(), which brings the header, filters, chips,
 * cards, list, selection, toast and confirmation up to date. Because refresh() itself moves the
 * list's current row, m_isRefreshing keeps those moves from being taken for the user's choice.
 * Chips are matched with the ones already shown, and the tab order is chained again whenever their
 * sequence changes.
 */
#include "Inbox/Widgets/InboxView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Layout/TabChain.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Inbox/InboxPageModel.h"
#include "Inbox/InboxPresentation.h"
#include "Inbox/Widgets/EmailRowDelegate.h"
#include "Inbox/Widgets/InboxMessageListModel.h"
#include "Inbox/Widgets/InboxVelmoBoard.h"
#include "Inbox/Widgets/VelmoDigestCard.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace DesignSystem;

namespace {

// The chip's values on a button made for it or kept from before.
void showChip(StyledButton& button, const InboxPageModel::Chip& chip)
{
    // Title and count form one text, such as "Title 3", which also serves as the accessible name,
    // so the two cannot differ.
    const QString text = chip.title + ' ' + QString::number(chip.count);
    button.setSymbol(chip.icon, 12);
    button.setText(text);
    button.setAccessibleName(text);
    button.setSelected(chip.selected);
    button.setChecked(chip.selected);
}

StyledButton* chipButton(const InboxPageModel::Chip& chip, QWidget* parent)
{
    auto* button = new StyledButton(ButtonStyle::brandPill, parent);
    button->setLabelFont(textFont(TextStyle::caption, QFont::DemiBold));
    button->setContentPadding(QMargins(10, 5, 12, 5));
    // Being checkable, the button flips its own state on a click before the model has answered;
    // refreshChips() sets it back to what the model says.
    button->setCheckable(true);
    button->setFocusPolicy(Qt::StrongFocus);
    showChip(*button, chip);
    return button;
}

} // namespace

InboxView::InboxView(InboxPageModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setAccessibleName(QStringLiteral("Inbox"));
    // Made first, as it is drawn first: a screen reader reads the page in the order of its parts.
    auto* headerFrame = new QWidget(this);
    auto* actions = new QWidget(headerFrame);
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(8);
    // The view only announces this request through a signal, while the refresh button beside it
    // goes straight to the model.
    m_briefing = new AppActionButton(
        QStringLiteral("Boletim"), {.systemImage = QStringLiteral("doc.text")},
        [this] { emit briefingRequested(); }, actions);
    m_refresh = new AppActionButton(
        QStringLiteral("Atualizar"), {.systemImage = QStringLiteral("arrow.triangle.2.circlepath")},
        [this] { m_model.refresh(); }, actions);
    actionRow->addWidget(m_briefing);
    actionRow->addWidget(m_refresh);
    auto* header = new ScreenHeader(QStringLiteral("Inbox"), {.actions = actions}, headerFrame);
    auto* headerLayout = new QVBoxLayout(headerFrame);
    headerLayout->setContentsMargins(20, 20, 20, 20);
    headerLayout->addWidget(header);

    // Holds the search field, the chips and the board together, so that refresh() can show or hide
    // all three with one call.
    m_filters = new QWidget(this);
    auto* filters = new QVBoxLayout(m_filters);
    filters->setContentsMargins(20, 0, 20, 0);
    filters->setSpacing(8);
    AppSearchField::Options searchOptions;
    searchOptions.appearance = AppSearchFieldAppearance::capsule;
    searchOptions.height = 32;
    m_search = new AppSearchField(QStringLiteral("Buscar remetente, assunto ou conteúdo"),
                                  searchOptions, {}, m_filters);
    connect(m_search, &AppSearchField::textChanged, this,
            [this](const QString& text) { m_model.setSearchText(text); });
    filters->addWidget(m_search);
    // The chips wrap onto a second line rather than run off a narrow window.
    auto* chipStrip = new QWidget(m_filters);
    chipStrip->setAccessibleName(QStringLiteral("Filtros"));
    m_chips = new FlowLayout(8, chipStrip);
    m_chips->setContentsMargins(0, 2, 0, 2);
    filters->addWidget(chipStrip);
    m_board = new InboxVelmoBoard(m_filters);
    connect(m_board, &InboxVelmoBoard::openRequested, this,
            [this](InboxSummaryKind kind) { m_model.openSummary(kind); });
    filters->addWidget(m_board);

    m_rows = new InboxMessageListModel(this);
    m_delegate = new EmailRowDelegate(*m_rows, this);
    m_list = new QListView(this);
    m_list->setModel(m_rows);
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list takes one row's size for all of them, which spares measuring each message but
    // requires the delegate to give every row the same height.
    m_list->setUniformItemSizes(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setAccessibleName(QStringLiteral("E-mails"));
    m_list->viewport()->setAutoFillBackground(false);
    connect(m_list, &QWidget::customContextMenuRequested, this, &InboxView::openMenu);
    // The menu key reaches the list, a click its viewport; each says which it was.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    // Connected after setModel(), because that call gives the list a new selection model and a
    // connection to the former one would be lost.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (m_isRefreshing)
                    return;
                // When the current row is cleared, the index is invalid and its row is -1; a
                // lookup that finds no row selects nothing.
                if (const auto* row = m_rows->rowAt(current.row()))
                    m_model.select(row->message.id());
            });
    connect(m_delegate, &EmailRowDelegate::buttonClicked, this,
            [this](const InboxMessage& message, EmailRowDelegate::Button button) {
                switch (button) {
                case EmailRowDelegate::Button::createTask:
                    return m_model.requestTaskReview(message);
                case EmailRowDelegate::Button::assignNewsletter:
                    return m_model.assignNewsletter(message);
                case EmailRowDelegate::Button::unsubscribe:
                    return m_model.requestUnsubscribe(message);
                }
            });
    m_standIn = new QLabel(this);
    m_standIn->setWordWrap(true);
    m_standIn->setAlignment(Qt::AlignCenter);
    m_standIn->setFont(textFont(TextStyle::callout));
    m_standIn->setForegroundRole(QPalette::PlaceholderText);
    m_standIn->setContentsMargins(24, 24, 24, 24);
    // The order of adding sets the page numbers refresh() uses: 0 is the list with its failure
    // line, 1 is the sentence shown in place of rows.
    m_content = new QStackedWidget(this);
    auto* listFrame = new QWidget(m_content);
    auto* listLayout = new QVBoxLayout(listFrame);
    listLayout->setContentsMargins(12, 0, 12, 0);
    m_refreshFailure = new TintedLabel(QString(), textFont(TextStyle::callout),
                                       SemanticColor::warning(), listFrame);
    m_refreshFailure->setWordWrap(true);
    m_refreshFailure->setContentsMargins(8, 0, 8, 8);
    listLayout->addWidget(m_refreshFailure);
    listLayout->addWidget(m_list);
    m_content->addWidget(listFrame);
    m_content->addWidget(m_standIn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(headerFrame);
    layout->addWidget(m_filters);
    layout->addSpacing(10);
    layout->addWidget(m_content, 1);

    m_toast = new ToastMessage(this);
    toast(this, m_toast, AppToastTone::info, InboxPresentation::toastDurationMs);
    // Once the toast has emptied, the model's message is cleared too. Otherwise the next refresh
    // would find a message that differs from the empty toast and show it again.
    connect(m_toast, &ToastMessage::messageChanged, this, [this] {
        if (!m_toast->hasMessage())
            m_model.clearActionMessage();
    });
    // The first drawing is done by hand, as no change has been signalled to this view yet.
    // orderTabs() follows because refreshChips() returns before ordering when there are no chips
    // to show.
    connect(&m_model, &InboxPageModel::changed, this, &InboxView::refresh);
    refresh();
    orderTabs();
}

void InboxView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Drawn before the model hears that the page is visible, so changes dropped during hideEvent()
    // are caught up first.
    refresh();
    m_model.appear();
}

// The model's answer is not drawn: the window may be closing around the page, and a page that
// comes back draws itself afresh.
void InboxView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The earlier value is kept and put back, so a nested hide does not lift the guard of the
    // outer one.
    const bool wasHiding = std::exchange(m_isHiding, true);
    m_model.disappear();
    m_isHiding = wasHiding;
}

void InboxView::refresh()
{
    if (m_isHiding)
        return;
    // Replacing rows and restoring the selection can move the current index. With the flag set,
    // the currentChanged handler ignores that instead of calling select() on the model.
    m_isRefreshing = true;
    const InboxPageModel::HeaderAction briefing = m_model.briefingAction();
    // A reason is passed only while the action is disabled; an enabled button gets none.
    m_briefing->setAvailability(briefing.enabled, std::nullopt,
                                briefing.enabled ? std::nullopt
                                                 : std::optional(briefing.disabledReason));
    const InboxPageModel::HeaderAction refresh = m_model.refreshAction();
    m_refresh->setAvailability(refresh.enabled, std::nullopt,
                               refresh.enabled ? std::nullopt
                                               : std::optional(refresh.disabledReason));
    m_filters->setVisible(m_model.showsFilters());
    refreshChips();
    m_board->setCards(m_model.boardCards());
    const bool showsRows = m_model.listContent() == InboxPageModel::ListContent::rows;
    if (showsRows) {
        m_rows->setRows(m_model.rows());
        m_refreshFailure->setText(m_model.refreshFailure().value_or(QString()));
        m_refreshFailure->setVisible(m_model.refreshFailure().has_value());
        m_content->setCurrentIndex(0);
    } else {
        m_rows->setRows({});
        m_standIn->setText(m_model.listText());
        m_standIn->setAccessibleName(m_model.listText());
        m_content->setCurrentIndex(1);
    }
    // Comes after the rows are in place, since the message id has to be looked up among the new
    // ones.
    const auto& selected = m_model.selectedMessage();
    showSelection(selected ? std::optional(selected->id()) : std::nullopt);
    m_isRefreshing = false;
    // Refreshes can come often while a message is showing, so the toast is set only when the text
    // differs from the one it already has.
    if (m_model.actionMessage() && m_toast->message() != m_model.actionMessage())
        m_toast->setMessage(m_model.actionMessage());
    refreshConfirmation();
}

void InboxView::showSelection(const std::optional<QString>& messageID)
{
    const int row = messageID ? m_rows->rowOf(*messageID) : -1;
    // Without a message the row is -1 and this index is invalid, which leads to the clearing case
    // below. If the row is already current, only its highlight is set again; otherwise it becomes
    // current as well.
    const QModelIndex index = m_rows->index(row);
    // The previous value is restored at the end: inside refresh() the flag stays set, while a call
    // from elsewhere leaves it unset again.
    const bool wasRefreshing = std::exchange(m_isRefreshing, true);
    // The current row goes too, or choosing that row again would not count as a choice.
    if (row < 0)
        m_list->selectionModel()->clear();
    else if (m_list->currentIndex() != index)
        m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        m_list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    m_isRefreshing = wasRefreshing;
}

// A chip still shown keeps its button, so the keyboard stays on a chip its own press changed;
// only the chips that come or go are made or deleted.
void InboxView::refreshChips()
{
    // Stays empty while the filters are hidden, in which case every chip button still shown is
    // deleted further down.
    QList<InboxPageModel::Chip> chips;
    if (m_model.showsFilters())
        chips = QList{m_model.unreadChip()} + m_model.categoryChips();
    QList<ShownChip> shown;
    // Records whether the same chips stand in the same order. A new count or a new selection does
    // not break the sequence; a chip added, removed or moved does.
    bool isSameSequence = chips.size() == m_shownChips.size();
    for (qsizetype i = 0; i < chips.size(); ++i) {
        // The unread chip is put first in the list above. Matching on this flag besides the
        // category keeps it from being confused with a category chip.
        const bool isUnread = i == 0;
        const auto kept =
            std::find_if(m_shownChips.begin(), m_shownChips.end(), [&](const ShownChip& old) {
                return old.isUnread == isUnread && old.chip.category == chips[i].category;
            });
        if (kept == m_shownChips.end()) {
            shown.push_back({chips[i], isUnread, makeChip(chips[i], isUnread)});
            isSameSequence = false;
            continue;
        }
        // Matched chips are erased from the old list, so an unchanged order always matches at its
        // front. Going from A B C to A C B, A matches at the front, then C is found behind B and
        // the sequence counts as changed.
        isSameSequence = isSameSequence && kept == m_shownChips.begin();
        if (kept->chip != chips[i])
            showChip(*kept->button, chips[i]);
        // A press toggles the button itself, even when the model keeps the chip as it was.
        kept->button->setChecked(chips[i].selected);
        // The button pointer is copied into the new list before the erase, which makes `kept`
        // invalid. Erasing drops only the record, not the button.
        shown.push_back({chips[i], isUnread, kept->button});
        m_shownChips.erase(kept);
    }
    // What is left in the old list matched none of the new chips, so these buttons have no place
    // any more.
    for (const ShownChip& gone : std::as_const(m_shownChips))
        delete gone.button;
    m_shownChips = shown;
    // With the sequence unchanged, layout, stacking and tab order are still right, and the chip
    // that has the focus is left undisturbed.
    if (isSameSequence)
        return;
    // Deleting a layout item leaves its widget alive, so the kept buttons can be added again in
    // their new order.
    while (QLayoutItem* item = m_chips->takeAt(0))
        delete item;
    // Raised in the order they are drawn, so a screen reader reads them in that order too.
    for (const ShownChip& chip : std::as_const(m_shownChips)) {
        m_chips->addWidget(chip.button);
        chip.button->raise();
    }
    // Buttons created under a strip that is already visible stay hidden until they are shown.
    DesignSystem::showLaidOutChildren(*m_chips);
    orderTabs();
    // A screen reader that has read the strip reads its chips again.
    if (QWidget* strip = m_chips->parentWidget(); strip->isVisible()) {
        QAccessibleEvent restacked(strip, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&restacked);
    }
}

// Tab runs down the page as it is drawn: the header's actions, the search field, the chips,
// the assistant's cards, then the list. Left alone, chips made later would come after
// everything else.
void InboxView::orderTabs()
{
    // The line edit and the clear button are listed separately, as each is a tab stop of its own
    // inside the search field.
    QList<QWidget*> order{m_briefing, m_refresh, m_search->lineEdit(), m_search->clearButton()};
    for (const ShownChip& chip : std::as_const(m_shownChips))
        order << chip.button;
    // The cards are asked for by kind rather than by position, in the order in which the board
    // lays them out.
    order << m_board->card(InboxSummaryKind::newsletters)
          << m_board->card(InboxSummaryKind::actions) << m_list;
    DesignSystem::chainTabOrder(order);
}

StyledButton* InboxView::makeChip(const InboxPageModel::Chip& chip, bool isUnread)
{
    // The strip is the parent, so the buttons belong to it and go with it when the view is
    // destroyed.
    StyledButton* button = chipButton(chip, m_chips->parentWidget());
    // Both handlers refresh the chips themselves, so the button's own toggle is corrected even if
    // the model signals no change, as when a chip already selected is pressed again.
    if (isUnread)
        connect(button, &QAbstractButton::clicked, this, [this] {
            m_model.toggleUnreadOnly();
            refreshChips();
        });
    else
        connect(button, &QAbstractButton::clicked, this, [this, category = chip.category] {
            m_model.setSelectedCategory(category);
            refreshChips();
        });
    return button;
}

void InboxView::refreshConfirmation()
{
    const auto& pending = m_model.pendingUnsubscribe();
    if (!pending) {
        // Deleted later, not at once, because this can run while the box is still delivering one
        // of its own signals.
        if (m_confirmation)
            m_confirmation->deleteLater();
        return;
    }
    // Every refresh passes through here; a box already open for the pending request is left as it
    // is, without a second one on top.
    if (m_confirmation)
        return;
    const InboxPresentation::UnsubscribeConfirmation confirmation =
        InboxPresentation::unsubscribeConfirmation(pending->unsubscribePlan.method);
    m_confirmation = new QMessageBox(QMessageBox::Question, confirmation.title, confirmation.title,
                                     QMessageBox::NoButton, this);
    m_confirmation->setInformativeText(confirmation.message);
    QPushButton* cancel =
        m_confirmation->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    // Some confirmations have no label for going ahead; the box then only informs and offers the
    // cancel button alone.
    if (!confirmation.confirmLabel.isEmpty()) {
        QPushButton* confirm =
            m_confirmation->addButton(confirmation.confirmLabel, QMessageBox::DestructiveRole);
        // In isolation the button stays visible but cannot be pressed, and its tooltip gives the
        // reason.
        if (m_model.isIsolated()) {
            confirm->setEnabled(false);
            confirm->setToolTip(InboxPresentation::isolationText());
        }
        connect(confirm, &QPushButton::clicked, this, [this] { m_model.confirmUnsubscribe(); });
    }
    // Return activates the default button, so a stray key press cancels rather than confirms.
    m_confirmation->setDefaultButton(cancel);
    connect(m_confirmation, &QMessageBox::finished, this, [this] {
        if (m_model.pendingUnsubscribe())
            m_model.cancelUnsubscribe();
    });
    // Opens without blocking: refresh() returns at once while the box waits for an answer.
    m_confirmation->open();
}

bool InboxView::eventFilter(QObject* watched, QEvent* event)
{
    // Notes how the menu was asked for and lets the event continue. The filter runs before the
    // list emits customContextMenuRequested, which carries a position but not the reason, so
    // openMenu() finds a fresh value.
    if (event->type() == QEvent::ContextMenu &&
        (watched == m_list || watched == m_list->viewport()))
        m_menuByPointer =
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
    return QWidget::eventFilter(watched, event);
}

void InboxView::openMenu(const QPoint& position)
{
    // The menu key asks for the current row, wherever the pointer rests; a click, for the row
    // under the pointer.
    const bool pointerInside = m_menuByPointer;
    // A click on the empty space below the last row hits no index and falls back to the current
    // row. If there is no current row either, no menu opens.
    QModelIndex index = pointerInside ? m_list->indexAt(position) : m_list->currentIndex();
    if (!index.isValid())
        index = m_list->currentIndex();
    const InboxPageModel::Row* found = m_rows->rowAt(index.row());
    if (!found)
        return;
    // Copied, since the menu runs its own event loop and a refresh during it can replace the rows
    // that `found` points into. The actions capture their own copies of the message for the same
    // reason.
    const InboxPageModel::Row row = *found;
    const InboxMessage& message = row.message;
    QMenu menu(this);
    menu.setToolTipsVisible(true);
    // A disabled item says why in its tooltip.
    const auto disable = [](QAction* action, const QString& reason) {
        // An empty reason means the action is available, so one string decides both the state and
        // the tooltip.
        action->setEnabled(reason.isEmpty());
        action->setToolTip(reason);
    };
    // The entries that change the message are left out altogether when it cannot be modified or
    // the page is isolated; those further down are always listed.
    if (message.canModify() && !m_model.isIsolated()) {
        menu.addAction(message.unread ? QStringLiteral("Marcar como lido")
                                      : QStringLiteral("Marcar como não lido"),
                       [this, message] { m_model.toggleRead(message); });
        menu.addAction(QStringLiteral("Arquivar"), [this, message] { m_model.archive(message); });
        menu.addAction(QStringLiteral("Marcar como spam"),
                       [this, message] { m_model.reportSpam(message); });
        menu.addAction(QStringLiteral("Mover para lixeira"),
                       [this, message] { m_model.trash(message); });
        menu.addSeparator();
    }
    menu.addAction(QStringLiteral("Criar tarefa"),
                   [this, message] { m_model.requestTaskReview(message); });
    // A missing sender address is checked before an existing assignment, so the more basic
    // obstacle is the one shown.
    disable(menu.addAction(QStringLiteral("Atribuir remetente à newsletter"),
                           [this, message] { m_model.assignNewsletter(message); }),
            !row.hasSenderAddress ? QStringLiteral("Esta mensagem não informa um remetente válido")
            : row.isNewsletterAssigned
                ? QStringLiteral("Este remetente já está atribuído a newsletters")
                : QString());
    // Isolation is named first, even when the message also has no way to unsubscribe. If neither
    // applies, the reason is empty and the entry is enabled.
    disable(menu.addAction(QStringLiteral("Cancelar assinatura"),
                           [this, message] { m_model.requestUnsubscribe(message); }),
            m_model.isIsolated()              ? InboxPresentation::isolationText()
            : !message.unsubscribePlan.method ? message.unsubscribePlan.unavailableReason
                                              : QString());
    // The menu opens at the pointer only if the pointer is on the row it acts on. With the
    // keyboard, or after falling back to the current row, it opens at that row's centre.
    const QPoint at = pointerInside && m_list->indexAt(position) == index
                          ? position
                          : m_list->visualRect(index).center();
    // Blocks until the menu closes. Positions are in the viewport's coordinates, so they are
    // mapped from there and not from the list's frame.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}

#include "moc_InboxView.cpp"
