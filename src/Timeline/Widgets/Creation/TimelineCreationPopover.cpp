/*
 * Shows a popup in which the user creates or places a task, routine or meeting in a drafted time
 * interval. TimelineCreationPopoverModel holds the values and the current route; the widgets send
 * user input to its setters and are filled again from its getters. The constructor builds one
 * stacked page per route, and the page builders leave closures in m_refreshers that refresh runs
 * whenever the model reports a change. Saving and cancelling go through the model too, whose
 * finished and cancelled signals close the popup.
 */
#include "Timeline/Widgets/Creation/TimelineCreationPopover.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/PopoverAnchoring.h"
#include "DesignSystem/Controls/PopoverFocus.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Fields/NamedClearButton.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Platform/Core/Clock.h"
#include "Timeline/Creation/MeetingSaveLock.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace DesignSystem;
using Route = TimelineCreationPopoverModel::Route;
using Phase = TimelineMeetingSubmissionPhase;

namespace {

constexpr int popoverWidth = 390;
constexpr int popoverPadding = 16;
// The surface's padding is taken off both sides: 390 - 2 * 16 = 358.
constexpr int contentWidth = popoverWidth - 2 * popoverPadding;

// The label starts without a parent; the layout it is added to gives it one, and with that an
// owner.
QLabel* popoverWrappingLabel(const QString& text, TextStyle style)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(textFont(style));
    return label;
}

// Changes the label's own palette, which fixes the colour at that moment. Callers whose colour is
// resolved from the theme therefore do this in a refresher.
void setLabelColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// The layout is installed on the page, which owns it. Margins are zero because the surrounding
// surface already brings the padding.
QVBoxLayout* popoverColumn(QWidget* page, int spacing)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* trailingButtonRow(QWidget* button)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    return row;
}

// The position in this array is the page's index in m_pages: the constructor adds the pages in
// this order and refresh looks the index up here. A new route needs an entry here as well as a
// case in buildPage, or refresh would compute an index past the last page.
const Route popoverRouteOrder[] = {
    Route::kind,          Route::taskChoice,    Route::taskCreate,      Route::taskExisting,
    Route::routineChoice, Route::routineCreate, Route::routineExisting, Route::meeting};

// A search row's field, named by its placeholder: a screen reader speaks no placeholder.
QLineEdit* searchField(const QString& placeholder)
{
    auto* search = new QLineEdit;
    search->setPlaceholderText(placeholder);
    search->setAccessibleName(placeholder);
    DesignSystem::showNamedClearButton(*search);
    return search;
}

} // namespace

// Builds the header and all pages, then connects the model and fills everything once. The model is
// a child of the popover and is created before the body runs, because the page builders already
// read its inputs and connect to it.
TimelineCreationPopover::TimelineCreationPopover(TimelineDraftInterval draft,
                                                 TimelineCreationInputs inputs,
                                                 const Platform::Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_clock(clock),
      m_model(new TimelineCreationPopoverModel(std::move(draft), std::move(inputs), this))
{
    // The popover deletes itself once a close is accepted, so it has to live on the heap, and a
    // caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* content = new QWidget;
    content->setFixedWidth(contentWidth);
    auto* layout = popoverColumn(content, 14);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(3);
    m_title = new QLabel;
    m_title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    m_interval = new QLabel;
    m_interval->setFont(monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal));
    m_interval->setForegroundRole(QPalette::PlaceholderText);
    heading->addWidget(m_title);
    heading->addWidget(m_interval);
    header->addLayout(heading);
    header->addStretch();
    // A fixed place in the header for a button that refresh replaces; the surrounding layout stays
    // untouched.
    m_headerButtonSlot = new QWidget;
    auto* slot = new QHBoxLayout(m_headerButtonSlot);
    slot->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_headerButtonSlot, 0, Qt::AlignTop);
    layout->addLayout(header);
    layout->addWidget(new Divider);

    m_pages = new QStackedWidget;
    // All pages exist from the start, not on first visit. Their refreshers may therefore run while
    // the page is hidden and must not assume that it is on screen.
    for (const Route route : popoverRouteOrder)
        m_pages->addWidget(buildPage(route));
    layout->addWidget(m_pages);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AppPopoverSurface(popoverWidth, popoverPadding, false, content));

    // Connected before appear, so a change the model reports from there already reaches refresh.
    // The explicit refresh at the end fills the widgets even if no change was reported.
    connect(m_model, &TimelineCreationPopoverModel::changed, this,
            &TimelineCreationPopover::refresh);
    // The flag is set before closing because hiding the popover emits closed: a receiver of that
    // signal already finds the flag in its final state. A cancelled model closes the popover
    // without setting it.
    connect(m_model, &TimelineCreationPopoverModel::finished, this, [this] {
        m_wasFinished = true;
        closeFromModel();
    });
    connect(m_model, &TimelineCreationPopoverModel::cancelled, this,
            &TimelineCreationPopover::closeFromModel);
    m_model->appear();
    refresh();
}

// The size is settled before place runs, so the popover is positioned with the dimensions it will
// have on screen. The block is the rectangle it is placed against, with the leading side asked
// for. Focus is handed out after show, when the fields are visible.
void TimelineCreationPopover::popUp(QWidget* anchor, const QRect& block)
{
    adjustSize();
    auto* anchoring = new DesignSystem::PopoverAnchoring(
        this, anchor, block, DesignSystem::PopoverPlacement::Horizontal::leading);
    anchoring->place();
    show();
    DesignSystem::focusFirstField(*this);
}

// Each builder returns a new page without a parent, which the stack then adopts. The empty widget
// after the switch still takes up a place for a value without a case, so the indexes of the other
// pages keep matching popoverRouteOrder.
QWidget* TimelineCreationPopover::buildPage(Route route)
{
    switch (route) {
    case Route::kind:
        return kindPage();
    case Route::taskChoice:
        return taskChoicePage();
    case Route::taskCreate:
        return taskCreatePage();
    case Route::taskExisting:
        return taskExistingPage();
    case Route::routineChoice:
        return routineChoicePage();
    case Route::routineCreate:
        return routineCreatePage();
    case Route::routineExisting:
        return routineExistingPage();
    case Route::meeting:
        return meetingPage();
    }
    return new QWidget;
}

// Makes one of the large buttons on the choice screens. The action is tied to the popover's
// lifetime through the connection's context object. The refresher disables the button in any phase
// but editing and passes on the model's message for that phase.
QWidget* TimelineCreationPopover::choiceButton(const QString& title, const QString& symbol,
                                               std::function<void()> action)
{
    auto* button = new StyledButton(ButtonStyle::popoverAction);
    button->setText(title);
    button->setSymbol(symbol, 15, true);
    button->setLabelFont(textFont(TextStyle::body, QFont::Medium));
    button->setContentPadding(QMargins(10, 0, 10, 0));
    button->setMinimumHeight(42);
    button->setAccessibleName(title);
    connect(button, &QAbstractButton::clicked, this, std::move(action));
    m_refreshers.push_back([this, button] {
        appDisabled(button, m_model->phase() != Phase::editing, m_model->phaseMessage());
    });
    return button;
}

// The buttons do not switch pages themselves. They tell the model the kind, and the page follows
// when refresh reads the new route.
QWidget* TimelineCreationPopover::kindPage()
{
    auto* page = new QWidget;
    auto* layout = popoverColumn(page, 6);
    using Kind = TimelineCreationPopoverModel::Kind;
    layout->addWidget(choiceButton(QStringLiteral("Tarefa"), QStringLiteral("checklist"),
                                   [this] { m_model->choose(Kind::task); }));
    layout->addWidget(choiceButton(QStringLiteral("Rotina"), QStringLiteral("repeat"),
                                   [this] { m_model->choose(Kind::routine); }));
    layout->addWidget(choiceButton(QStringLiteral("Reunião"),
                                   QStringLiteral("calendar.badge.clock"),
                                   [this] { m_model->choose(Kind::meeting); }));
    return page;
}

// Leads to the create or the assign screen in the same way as kindPage, through the model's route.
QWidget* TimelineCreationPopover::taskChoicePage()
{
    auto* page = new QWidget;
    auto* layout = popoverColumn(page, 6);
    layout->addWidget(choiceButton(QStringLiteral("Criar nova"), QStringLiteral("plus"),
                                   [this] { m_model->chooseTaskCreate(); }));
    layout->addWidget(choiceButton(QStringLiteral("Atribuir existente"),
                                   QStringLiteral("arrow.turn.down.right"),
                                   [this] { m_model->chooseTaskExisting(); }));
    return page;
}

// The routine counterpart of taskChoicePage; the labels are similar but the calls lead to the
// routine routes.
QWidget* TimelineCreationPopover::routineChoicePage()
{
    auto* page = new QWidget;
    auto* layout = popoverColumn(page, 6);
    layout->addWidget(choiceButton(QStringLiteral("Criar nova"), QStringLiteral("plus"),
                                   [this] { m_model->chooseRoutineCreate(); }));
    layout->addWidget(choiceButton(QStringLiteral("Adicionar existente"),
                                   QStringLiteral("arrow.turn.down.right"),
                                   [this] { m_model->chooseRoutineExisting(); }));
    return page;
}

// Each call makes a label of its own, since a widget can sit in one layout at a time, yet all of
// them show the model's one feedback text. The label is hidden while there is none. The accessible
// name leaves out the warning sign, so a screen reader gets the plain message.
QLabel* TimelineCreationPopover::feedbackLabel()
{
    auto* label = popoverWrappingLabel(QString(), TextStyle::caption);
    m_refreshers.push_back([this, label] {
        const auto& feedback = m_model->feedback();
        label->setVisible(feedback.has_value());
        label->setText(QStringLiteral("⚠ ") + feedback.value_or(QString()));
        label->setAccessibleName(feedback.value_or(QString()));
        setLabelColor(label, SemanticColor::warning().resolve(this));
    });
    return label;
}

// Builds the box with date, start and end that several pages use. Each call creates separate
// fields, but they all edit the model's one interval, so a time set on one page appears on the
// others after the next refresh.
QWidget* TimelineCreationPopover::intervalReadout(const QString& label)
{
    auto* box = new QWidget;
    box->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->setSpacing(8);
    auto* caption = new QLabel(label);
    caption->setFont(textFont(TextStyle::caption));
    caption->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(caption);
    auto* date = new QDateEdit;
    date->setAccessibleName(QStringLiteral("Data"));
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    layout->addWidget(new AppTaskFieldContainer(date));
    auto* times = new QWidget;
    auto* timeRow = new QHBoxLayout(times);
    timeRow->setContentsMargins(0, 0, 0, 0);
    auto* start = new QTimeEdit;
    start->setAccessibleName(QStringLiteral("Início"));
    start->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* end = new QTimeEdit;
    end->setAccessibleName(QStringLiteral("Fim"));
    end->setDisplayFormat(QStringLiteral("HH:mm"));
    timeRow->addWidget(new QLabel(QStringLiteral("Início")));
    timeRow->addWidget(start, 1);
    timeRow->addWidget(new QLabel(QStringLiteral("Fim")));
    timeRow->addWidget(end, 1);
    layout->addWidget(times);
    auto* define = new AppActionButton(QStringLiteral("Definir horário"),
                                       {.systemImage = QStringLiteral("calendar.badge.clock"),
                                        .variant = AppActionButtonVariant::quiet},
                                       [this] { m_model->defineTime(); });
    layout->addWidget(define, 0, Qt::AlignLeft);

    const QTimeZone zone = m_model->inputs().timeZone;
    // The time fields carry no date, so the day is taken from the start of the model's day window
    // in the inputs' time zone. For a window starting on 5 March, 14:30 becomes 5 March 14:30 in
    // that zone.
    auto onDay = [this, zone](const QTime& time) {
        return QDateTime(m_model->dayWindow().start.toTimeZone(zone).date(), time, zone);
    };
    // timeChanged also fires when code sets the time, not just when the user does. That is why the
    // refresher below has to silence both fields.
    connect(start, &QTimeEdit::timeChanged, this,
            [this, onDay](const QTime& time) { m_model->setStart(onDay(time)); });
    connect(end, &QTimeEdit::timeChanged, this, [this, onDay](const QTime& time) {
        // Midnight at the end stands for the start of the next day.
        m_model->setEnd(time == QTime(0, 0) ? m_model->dayWindow().end : onDay(time));
    });
    m_refreshers.push_back([this, box, date, times, start, end, define, zone] {
        QPalette palette = box->palette();
        QColor fill = palette.color(QPalette::Mid);
        // The colour is read from the palette's Mid role again and its alpha is set, not
        // multiplied, so repeated refreshes do not make the fill fainter.
        fill.setAlphaF(0.36f);
        palette.setColor(QPalette::Window, fill);
        box->setPalette(palette);
        const TimelineInterval interval = m_model->effectiveInterval();
        // Without the blockers, writing the model's times into the fields would call setStart and
        // setEnd again from within the refresh. When an interval moves from 9:00-10:00 to
        // 11:00-12:00, the model would receive the new start as if the user had typed it. The
        // blockers release at the end of the closure.
        const QSignalBlocker blockDate(date), blockStart(start), blockEnd(end);
        date->setDate(interval.start.toTimeZone(zone).date());
        // Lowest and highest date are the same day, so the field shows the date but offers no
        // other one to choose.
        date->setDateRange(date->date(), date->date());
        start->setTime(interval.start.toTimeZone(zone).time());
        end->setTime(interval.end.toTimeZone(zone).time());
        // Exactly one of the two is shown: the time fields once a time is defined, the button that
        // defines it before.
        times->setVisible(m_model->isTimeDefined());
        define->setVisible(!m_model->isTimeDefined());
    });
    return box;
}

// The title field uses textEdited, which reports typing but not setText, so the refresher can
// write to the field without calling setTitle again. Return makes the same model call as the
// button. The button starts disabled and follows canSaveNewTask from the first refresh on.
QWidget* TimelineCreationPopover::taskCreatePage()
{
    auto* page = new QWidget;
    auto* layout = popoverColumn(page, 12);
    auto* title = new AppTaskTextField;
    title->setPlaceholderText(QStringLiteral("Título da tarefa"));
    title->setAccessibleName(QStringLiteral("Título da tarefa"));
    connect(title, &QLineEdit::textEdited, m_model, &TimelineCreationPopoverModel::setTitle);
    connect(title, &QLineEdit::returnPressed, m_model, &TimelineCreationPopoverModel::saveNewTask);
    layout->addWidget(title);
    layout->addWidget(intervalReadout(QStringLiteral("Horário da tarefa")));
    layout->addWidget(feedbackLabel());
    auto* save = new AppActionButton(QStringLiteral("Criar tarefa"),
                                     {.systemImage = QStringLiteral("plus"),
                                      .variant = AppActionButtonVariant::primary,
                                      .isEnabled = false},
                                     [this] { m_model->saveNewTask(); });
    layout->addLayout(trailingButtonRow(save));
    m_refreshers.push_back([this, title, save] {
        // Writing equal text would still move the cursor to the end. Since each edit can trigger a
        // refresh, typing in the middle of a title would otherwise lose its place after every
        // character.
        if (title->text() != m_model->title())
            title->setText(m_model->title());
        save->setAvailability(m_model->canSaveNewTask());
    });
    return page;
}

// Lets the user search the open tasks and give one the drafted time. The list holds no state of
// its own: the query and the selected id live in the model, and the refresher rebuilds all rows
// from taskResults. A click sends just the task's id back to the model, and the marked row follows
// from the next refresh.
QWidget* TimelineCreationPopover::taskExistingPage()
{
    auto* page = new QWidget;
    auto* layout = popoverColumn(page, 10);
    auto* search = searchField(QStringLiteral("Buscar em todas as tarefas abertas"));
    connect(search, &QLineEdit::textEdited, m_model, &TimelineCreationPopoverModel::setQuery);
    layout->addWidget(search);
    auto* list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Tarefas abertas"));
    list->setMinimumHeight(120);
    list->setMaximumHeight(260);
    auto* empty = new QLabel;
    empty->setAlignment(Qt::AlignCenter);
    empty->setMinimumHeight(120);
    empty->setForegroundRole(QPalette::PlaceholderText);
    // The id stored under Qt::UserRole identifies the task. The row number would not do, because
    // it changes with the search.
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_model->selectTask(item->data(Qt::UserRole).toString());
    });
    layout->addWidget(list);
    layout->addWidget(empty);
    // Where each task provider stands, under the tasks it offers.
    auto* providers = popoverWrappingLabel(m_model->inputs().importedTaskStatusLines.join(u'\n'),
                                           TextStyle::footnote);
    // The status lines are read once while the page is built; no refresher updates them.
    providers->setVisible(!m_model->inputs().importedTaskStatusLines.isEmpty());
    layout->addWidget(providers);
    layout->addWidget(intervalReadout(QStringLiteral("Novo horário")));
    layout->addWidget(feedbackLabel());
    auto* save = new AppActionButton(QStringLiteral("Atribuir ao horário"),
                                     {.systemImage = QStringLiteral("arrow.turn.down.right"),
                                      .variant = AppActionButtonVariant::primary,
                                      .isEnabled = false},
                                     [this] { m_model->saveExistingTask(); });
    layout->addLayout(trailingButtonRow(save));
    m_refreshers.push_back([this, search, list, empty, save] {
        if (search->text() != m_model->query())
            search->setText(m_model->query());
        // Clearing and filling the list changes its current row and selection, which would
        // otherwise be signalled as if the user had done it.
        const QSignalBlocker block(list);
        list->clear();
        const QTimeZone zone = m_model->inputs().timeZone;
        for (const TimelineOpenTaskDescriptor& task : m_model->taskResults()) {
            const bool selected = m_model->selectedTaskID() == task.id;
            // The filled or empty circle shows the selection within the text itself. The
            // accessible text below repeats the same facts without the symbol and with full stops
            // in place of line breaks.
            auto* item = new QListWidgetItem(
                (selected ? QStringLiteral("● ") : QStringLiteral("○ ")) + task.title +
                QStringLiteral("\nOrigem: ") + task.origin + QStringLiteral("\nAntes: ") +
                TimelineCreationPopoverModel::previousScheduleLabel(task.previousSchedule, zone));
            item->setData(Qt::UserRole, task.id);
            item->setData(Qt::AccessibleTextRole,
                          task.title + QStringLiteral(". Origem: ") + task.origin +
                              QStringLiteral(". Antes: ") +
                              TimelineCreationPopoverModel::previousScheduleLabel(
                                  task.previousSchedule, zone));
            list->addItem(item);
            // An item can be selected once it belongs to a list, so this has to follow addItem.
            item->setSelected(selected);
        }
        // The list and the message take turns. Both have a minimum height of 120, so the page does
        // not collapse when a search finds nothing.
        list->setVisible(list->count() > 0);
        empty->setVisible(list->count() == 0);
        // An empty result without a query means there are no open tasks at all; with a query it
        // means that nothing matched.
        empty->setText(m_model->query().isEmpty() ? QStringLiteral("Sem tarefas abertas")
                                                  : QStringLiteral("Nenhuma tarefa encontrada"));
        save->setAvailability(m_model->canSaveExistingTask());
    });
    return page;
}

// Uses the same model title as the new-task and meeting pages, so their three fields show one
// shared text. The interval is that of the first occurrence, and the note tells the user that the
// routine will repeat daily.
QWidget* TimelineCreationPopover::routineCreatePage()
{
    auto* page = new QWidget;
    auto* layout = popoverColumn(page, 12);
    auto* name = new AppTaskTextField;
    name->setPlaceholderText(QStringLiteral("Nome da rotina"));
    name->setAccessibleName(QStringLiteral("Nome da rotina"));
    connect(name, &QLineEdit::textEdited, m_model, &TimelineCreationPopoverModel::setTitle);
    connect(name, &QLineEdit::returnPressed, m_model,
            &TimelineCreationPopoverModel::saveNewRoutine);
    layout->addWidget(name);
    auto* countRow = new QHBoxLayout;
    auto* limit = new QLabel;
    auto* count = new QLabel;
    limit->setFont(textFont(TextStyle::caption));
    count->setFont(textFont(TextStyle::caption));
    countRow->addWidget(limit, 1);
    countRow->addWidget(count);
    layout->addLayout(countRow);
    layout->addWidget(intervalReadout(QStringLiteral("Primeiro horário")));
    auto* note = popoverWrappingLabel(
        QStringLiteral(
            "A nova rotina repetirá todos os dias. Frequência e notificações podem ser ajustadas em Rotinas."),
        TextStyle::caption);
    note->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(note);
    layout->addWidget(feedbackLabel());
    auto* save = new AppActionButton(QStringLiteral("Criar rotina"),
                                     {.systemImage = QStringLiteral("plus"),
                                      .variant = AppActionButtonVariant::primary,
                                      .isEnabled = false},
                                     [this] { m_model->saveNewRoutine(); });
    layout->addLayout(trailingButtonRow(save));
    m_refreshers.push_back([this, name, limit, count, save] {
        if (name->text() != m_model->title())
            name->setText(m_model->title());
        // A validation message takes the place of the general hint about the limit, and both it
        // and the counter turn to the warning colour. Without a message both return to the
        // placeholder colour, which is why the colour is set in either case.
        const auto message = m_model->routineNameValidationMessage();
        const int limitChars = TimelineCreationPopoverModel::routineNameLimit;
        limit->setText(message.value_or(QStringLiteral("Até %1 caracteres").arg(limitChars)));
        count->setText(
            QStringLiteral("%1/%2").arg(m_model->routineNameCharacterCount()).arg(limitChars));
        const QColor color = message ? SemanticColor::warning().resolve(this)
                                     : palette().color(QPalette::PlaceholderText);
        setLabelColor(limit, color);
        setLabelColor(count, color);
        save->setAvailability(m_model->canSaveNewRoutine());
    });
    return page;
}

// Works like taskExistingPage, with the selection and query kept in the model and the rows rebuilt
// on each refresh. It ends in two buttons instead of one: both save the selected routine at the
// drafted time and differ in the scope they pass, today's occurrence or the pattern from now on.
QWidget* TimelineCreationPopover::routineExistingPage()
{
    auto* page = new QWidget;
    auto* layout = popoverColumn(page, 10);
    auto* search = searchField(QStringLiteral("Buscar rotinas"));
    connect(search, &QLineEdit::textEdited, m_model, &TimelineCreationPopoverModel::setQuery);
    layout->addWidget(search);
    auto* list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Rotinas"));
    list->setMinimumHeight(110);
    list->setMaximumHeight(220);
    auto* empty = new QLabel(QStringLiteral("Nenhuma rotina encontrada"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setMinimumHeight(110);
    empty->setForegroundRole(QPalette::PlaceholderText);
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_model->selectRoutine(item->data(Qt::UserRole).toString());
    });
    layout->addWidget(list);
    layout->addWidget(empty);
    layout->addWidget(intervalReadout(QStringLiteral("Novo horário")));
    auto* explanation = popoverWrappingLabel(QString(), TextStyle::caption);
    explanation->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(explanation);
    layout->addWidget(feedbackLabel());
    // Created without text because its title depends on the current date; the refresher supplies
    // it.
    auto* todayOnly = new AppActionButton(QString(), {.isEnabled = false}, [this] {
        m_model->saveExistingRoutine(TimelineRoutinePlacementScope::todayOnly);
    });
    auto* pattern = new AppActionButton(
        QStringLiteral("Atualizar padrão daqui para frente"),
        {.variant = AppActionButtonVariant::primary, .isEnabled = false},
        [this] { m_model->saveExistingRoutine(TimelineRoutinePlacementScope::futurePattern); });
    layout->addLayout(trailingButtonRow(todayOnly));
    layout->addLayout(trailingButtonRow(pattern));
    m_refreshers.push_back([this, search, list, empty, explanation, todayOnly, pattern] {
        if (search->text() != m_model->query())
            search->setText(m_model->query());
        const QSignalBlocker block(list);
        list->clear();
        for (const TimelineRoutineDescriptor& routine : m_model->visibleRoutines()) {
            const bool selected = m_model->selectedRoutineID() == routine.id;
            auto* item = new QListWidgetItem(
                (selected ? QStringLiteral("● ") : QStringLiteral("○ ")) + routine.name +
                (routine.isSystem ? QStringLiteral("  [Sistema]") : QString()) +
                QStringLiteral("\nPadrão atual: ") + routine.scheduleSummary);
            item->setData(Qt::UserRole, routine.id);
            list->addItem(item);
            item->setSelected(selected);
        }
        list->setVisible(list->count() > 0);
        empty->setVisible(list->count() == 0);
        const auto selected = m_model->selectedRoutine();
        explanation->setVisible(selected.has_value());
        // Without a selection the label is hidden and keeps its earlier text, so there is nothing
        // to clear.
        if (selected)
            explanation->setText(
                TimelineCreationPopoverModel::routinePlacementExplanation(*selected));
        // The current date is taken in the inputs' time zone, since it can differ from the date
        // elsewhere: 23:30 in UTC is already the next day one hour further east. It is read again
        // on each refresh, so the title follows when midnight passes and something changes.
        todayOnly->setText(m_model->occurrenceOnlyTitle(
            m_clock.now().toTimeZone(m_model->inputs().timeZone).date()));
        todayOnly->setAvailability(m_model->canPlaceRoutine());
        pattern->setAvailability(m_model->canPlaceRoutine());
    });
    return page;
}

// Collects a meeting's title, guests, place, link, destination calendar and time. Saving is left
// to the model's attemptMeetingSave, and the page reflects its progress through the phase: the
// inputs lock outside editing and a note appears while the save runs.
QWidget* TimelineCreationPopover::meetingPage()
{
    auto* page = new QWidget;
    auto* layout = popoverColumn(page, 10);
    // The inputs share one container so that a single call can disable them together. The
    // availability text, the feedback and the save button sit outside it and keep their own state.
    auto* fields = new QWidget;
    auto* fieldColumn = popoverColumn(fields, 10);
    // Builds one text field from a setter and a getter of the model. The lambda itself may capture
    // by reference because it is used up within this method. The refresher inside it outlives the
    // method, so it takes the field and the getter by value.
    auto addField = [&](const QString& placeholder,
                        void (TimelineCreationPopoverModel::*setter)(const QString&),
                        const QString& (TimelineCreationPopoverModel::*getter)() const) {
        auto* field = new AppTaskTextField;
        field->setPlaceholderText(placeholder);
        field->setAccessibleName(placeholder);
        connect(field, &QLineEdit::textEdited, m_model, setter);
        fieldColumn->addWidget(field);
        m_refreshers.push_back([this, field, getter] {
            if (field->text() != (m_model->*getter)())
                field->setText((m_model->*getter)());
        });
    };
    addField(QStringLiteral("Título da reunião"), &TimelineCreationPopoverModel::setTitle,
             &TimelineCreationPopoverModel::title);
    addField(QStringLiteral("Convidados por e-mail, separados por vírgula"),
             &TimelineCreationPopoverModel::setGuestInput,
             &TimelineCreationPopoverModel::guestInput);
    addField(QStringLiteral("Local"), &TimelineCreationPopoverModel::setLocation,
             &TimelineCreationPopoverModel::location);
    addField(QStringLiteral("Link de reunião"), &TimelineCreationPopoverModel::setMeetingLink,
             &TimelineCreationPopoverModel::meetingLink);

    const auto& destinations = m_model->inputs().meetingDestinations;
    // The choice between a warning and a picker is made once, when the page is built, from the
    // destinations the popover was given.
    if (destinations.isEmpty()) {
        auto* none = new QLabel(QStringLiteral("⚠ Nenhum calendário conectado"));
        none->setFont(textFont(TextStyle::callout));
        none->setAccessibleName(QStringLiteral("Nenhum calendário de destino conectado"));
        m_refreshers.push_back(
            [this, none] { setLabelColor(none, SemanticColor::warning().resolve(this)); });
        fieldColumn->addWidget(none);
    } else {
        auto* picker = new QComboBox;
        picker->setAccessibleName(QStringLiteral("Calendário de destino"));
        // This first entry carries no id. Choosing it gives an invalid QVariant, which the handler
        // below turns into no destination.
        picker->addItem(QStringLiteral("Selecione"));
        for (const TimelineMeetingDestination& destination : destinations) {
            // Read-only calendars are listed too, with their access spelled out beside the name.
            // The third text covers any remaining access value and asks the user to reconnect.
            const QString access =
                destination.access == TimelineMeetingDestinationAccess::writable
                    ? QStringLiteral("leitura e escrita")
                : destination.access == TimelineMeetingDestinationAccess::readOnly
                    ? QStringLiteral("somente leitura")
                    : QStringLiteral("somente leitura · reconecte para criar");
            picker->addItem(destination.displayTitle() + QStringLiteral(" · ") + access,
                            destination.id);
        }
        // activated reports a choice by the user and not a change made by code, so setting the
        // index in the refresher does not select a destination again.
        connect(picker, &QComboBox::activated, this, [this, picker](int index) {
            const QVariant id = picker->itemData(index);
            m_model->selectMeetingDestination(id.isValid() ? std::optional(id.toString())
                                                           : std::nullopt);
        });
        fieldColumn->addWidget(picker);
        m_refreshers.push_back([this, picker] {
            const auto& selected = m_model->selectedMeetingDestinationID();
            const QSignalBlocker block(picker);
            // findData gives -1 for an id that is not in the list. Raised to 0, that shows the
            // placeholder entry instead of an empty box.
            picker->setCurrentIndex(selected ? std::max(0, picker->findData(*selected)) : 0);
        });
    }
    fieldColumn->addWidget(intervalReadout(QStringLiteral("Horário da reunião")));
    layout->addWidget(fields);
    auto* availability = popoverWrappingLabel(QString(), TextStyle::caption);
    layout->addWidget(availability);
    layout->addWidget(feedbackLabel());
    auto* save = new AppActionButton(QStringLiteral("Salvar reunião"),
                                     {.systemImage = QStringLiteral("tray.and.arrow.down"),
                                      .variant = AppActionButtonVariant::primary,
                                      .isEnabled = false},
                                     [this] { m_model->attemptMeetingSave(); });
    layout->addLayout(trailingButtonRow(save));
    // The text is fixed for the saving phase and set once; the refresher just shows it in that
    // phase and hides it in the others.
    auto* saving = popoverWrappingLabel(MeetingSaveLock::reason(Phase::saving), TextStyle::caption);
    saving->setForegroundRole(QPalette::PlaceholderText);
    saving->setAccessibleName(saving->text());
    layout->addWidget(saving);
    m_refreshers.push_back([this, fields, availability, save, saving] {
        appDisabled(fields, m_model->phase() != Phase::editing, m_model->phaseMessage());
        availability->setText(m_model->meetingDestinationAvailabilityMessage());
        // The text is shown in either case, but takes the warning colour when no connected
        // calendar can be written to.
        setLabelColor(availability, m_model->hasWritableMeetingDestination()
                                        ? palette().color(QPalette::PlaceholderText)
                                        : SemanticColor::warning().resolve(this));
        save->setAvailability(m_model->canSaveMeeting());
        saving->setVisible(m_model->phase() == Phase::saving);
    });
    return page;
}

// Brings the whole popover in line with the model: header, header button, every page's widgets,
// the visible page and finally the size. It may run after each keystroke, so it must not disturb
// what the user is doing, which is why focus is moved only when the page changes.
void TimelineCreationPopover::refresh()
{
    const Route route = m_model->route();
    m_title->setText(m_model->headerTitle());
    m_interval->setText(m_model->intervalLabel());
    // The header's button changes with the route: cancel on the first screen, back elsewhere.
    QLayout* slot = m_headerButtonSlot->layout();
    // takeAt hands over the layout item, and deleting the item does not delete its widget, so both
    // are deleted. Without this, old buttons would pile up in the header.
    while (QLayoutItem* item = slot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const bool onKind = route == Route::kind;
    AppIconButtonOptions options;
    options.hitTarget = 32;
    options.glyphSize = 13;
    auto* button = new AppIconButton(
        onKind ? QStringLiteral("Cancelar novo bloco") : QStringLiteral("Voltar"),
        onKind ? QStringLiteral("xmark") : QStringLiteral("chevron.left"), options,
        [this, onKind] { onKind ? m_model->cancel() : m_model->goBack(); });
    const Phase phase = m_model->phase();
    // Nothing may be left while a save runs or has been confirmed. After a save that can be
    // retried, going back is blocked as well, but the cancel button of the first screen stays
    // usable.
    appDisabled(button,
                phase == Phase::saving || phase == Phase::confirmed ||
                    (phase == Phase::retryable && !onKind),
                m_model->phaseMessage());
    slot->addWidget(button);
    DesignSystem::showLaidOutChildren(*slot);
    // All pages are refreshed, hidden ones too, and this happens before the switch below, so a
    // page appears with current values.
    for (const auto& refresher : m_refreshers)
        refresher();
    const int index =
        int(std::find(std::begin(popoverRouteOrder), std::end(popoverRouteOrder), route) -
            std::begin(popoverRouteOrder));
    // The first refresh finds index 0 already current, because the stack starts on its first page;
    // the flag makes it count as a change all the same. Later refreshes on the same page skip this
    // block and leave the focus where the user put it.
    if (index != m_pages->currentIndex() || !m_didFocusRoute) {
        m_didFocusRoute = true;
        // The screen's first field takes the keyboard shortly after it appears, unless the
        // user has moved on by then.
        QTimer::singleShot(80, this, [this, route] {
            if (m_model->route() != route)
                return;
            // A page that consists of buttons has no such field, and the focus then stays as it
            // was.
            if (auto* field = m_pages->currentWidget()->findChild<QLineEdit*>())
                field->setFocus();
        });
    }
    m_pages->setCurrentIndex(index);
    // The stack is as tall as the screen shown, not as its tallest screen.
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->widget(i)->setSizePolicy(
            QSizePolicy::Preferred, i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // The stack is measured before the popover, since the popover's size follows from its content.
    // The size policies set above make hidden pages drop out of that measurement.
    m_pages->adjustSize();
    adjustSize();
}

// Escape is a request to the model, which closes the popover by emitting cancelled. The event must
// not reach QWidget, whose own handling closes a popup on Escape without asking the model.
void TimelineCreationPopover::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        m_model->cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The flag has to be set before close, because closeEvent runs inside that call and reads it.
void TimelineCreationPopover::closeFromModel()
{
    m_isClosingFromModel = true;
    close();
}

// Refuses a close that does not come from the model while a save is running or confirmed, such as
// a click outside the popup. The model's own close passes in any phase; without the flag, a
// finished save that is still in the confirmed phase could not close the popover.
void TimelineCreationPopover::closeEvent(QCloseEvent* event)
{
    const Phase phase = m_model->phase();
    if (!m_isClosingFromModel && (phase == Phase::saving || phase == Phase::confirmed)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Reports the end from the hide event, so closed is emitted however the popover disappears,
// through the model or by a click outside.
void TimelineCreationPopover::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit closed();
}

#include "moc_TimelineCreationPopover.cpp"
