/*
 * State changes flow into refresh(), which rebuilds one state value from the timers, the paused
 * preference and today's tasks, then sets the texts and shows or hides the row's widgets from it.
 * Clicks on pause, stop, resume or a menu entry go the other way: they stage a timer command
 * through the window's write gate, and written() then rereads the timers, drops the cached day and
 * refreshes. The elapsed text runs apart, on a single-shot timer that rearms itself while a
 * session runs. The running title and the empty-day note are null until refresh() first needs
 * them.
 */
#include "App/Widgets/ManualTrackerControl.h"

#include "Activity/ManualTimerController.h"
#include "Activity/TrackerPreferences.h"
#include "App/MainWindow/MainWindowState.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Controls/VerbatimMenuText.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/LiveQuery.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"

#include <QHBoxLayout>
#include <QMenu>

using namespace DesignSystem;

namespace {

// A title keeps to one line in the toolbar: past this width it ends in an ellipsis.
constexpr int manualTimerTitleWidth = 200;
// Shared by the text pills and the symbol labels, so their glyphs match; the clear button, which
// has no text, sets its own size.
constexpr qreal manualTimerGlyph = 15;

QString oneLineTitle(const QString& title, const QFont& font)
{
    // The width is measured in the font passed in, so it must be the font of the widget that shows
    // the text. A title that fits comes back unchanged.
    return QFontMetrics(font).elidedText(title, Qt::ElideRight, manualTimerTitleWidth);
}

// The hint reaches assistive technology only, as the accessible description; nothing on screen
// shows it. The fixed size policy keeps the row from squeezing or stretching a pill.
StyledButton* manualTimerButton(const QString& title, const QString& systemImage,
                                const QString& hint, QWidget* parent)
{
    auto* button = new StyledButton(ButtonStyle::brandPill, parent);
    button->setSymbol(systemImage, manualTimerGlyph);
    button->setText(title);
    button->setAccessibleName(title);
    button->setAccessibleDescription(hint);
    button->setContentPadding(QMargins(8, 0, 8, 0));
    button->setFixedHeight(30);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pointerCursor(button, true, false);
    return button;
}

// A symbol before a one-line text, both in `color`.
QWidget* symbolAndText(const QString& systemImage, TintedLabel* text, const AdaptiveColor& color,
                       QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(new SymbolLabel(systemImage, color, int(manualTimerGlyph), box));
    // Callers make the text without a parent; from here the box owns it and deletes it.
    text->setParent(box);
    row->addWidget(text);
    return box;
}

} // namespace

// The session query is made before the body because the closing refresh() reads it. Its sort by
// start time decides which session comes first, and pause() and stop() act on the first one alone.
ManualTrackerControl::ManualTrackerControl(MainWindowState& state, Platform::UserDefaults& defaults,
                                           QWidget* parent)
    : QWidget(parent), m_state(state), m_defaults(defaults),
      m_sessions(state.screenContext().liveQuery<ActiveTaskSession>(
          {.sortBy = {{QStringLiteral("startedAt"), true}}}))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    m_elapsed =
        new TintedLabel(QString(), monospacedFont(textStyleSize(TextStyle::callout), QFont::Normal),
                        SystemColor::secondaryLabel(), this);
    m_pause = manualTimerButton(QStringLiteral("Pausar"), QStringLiteral("pause.circle"),
                                QStringLiteral("Mantém a tarefa selecionada para retomada"), this);
    m_stop = manualTimerButton(QStringLiteral("Parar"), QStringLiteral("stop.circle"),
                               QStringLiteral("Limpa a tarefa; o próximo início pede outra"), this);
    // Has no text yet: refresh() writes it from the paused task's title.
    m_resume = manualTimerButton(QString(), QStringLiteral("play.circle"),
                                 QStringLiteral("Retoma a tarefa pausada"), this);
    m_startMenuButton = manualTimerButton(QStringLiteral("Iniciar"), QStringLiteral("play.circle"),
                                          QString(), this);
    m_startMenu = new QMenu(m_startMenuButton);

    const QString clearTitle = QStringLiteral("Limpar a tarefa pausada");
    m_clear = new StyledButton(ButtonStyle::brandPill, this);
    m_clear->setSymbol(QStringLiteral("stop.circle"), 16);
    m_clear->setFixedContentSize(QSize(30, 30));
    m_clear->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_clear->setAccessibleName(clearTitle);
    pointerCursor(m_clear, true, false);
    // This button shows a symbol alone, so the tooltip is where a sighted user finds its meaning.
    delayedTooltip(m_clear, clearTitle);

    // This is the order in the row. The two widgets made later are placed relative to it: the
    // running title before m_elapsed, the empty-day note before m_clear.
    const QList<QWidget*> elements{m_elapsed, m_pause,           m_stop,
                                   m_resume,  m_startMenuButton, m_clear};
    for (QWidget* element : elements)
        row->addWidget(element);

    connect(m_pause, &QAbstractButton::clicked, this, &ManualTrackerControl::pause);
    connect(m_stop, &QAbstractButton::clicked, this, &ManualTrackerControl::stop);
    // The paused task is read at the click, not when connecting, so the button follows the latest
    // refresh().
    connect(m_resume, &QAbstractButton::clicked, this, [this] { start(m_shown.pausedTask); });
    connect(m_clear, &QAbstractButton::clicked, this, &ManualTrackerControl::clearPausedTask);
    connect(m_startMenuButton, &QAbstractButton::clicked, this, [this] {
        // The menu opens just below the button: in a pill 30 high the bottom row is y = 29, so the
        // menu starts at y = 32. popup() returns at once, and emits aboutToShow first, which fills
        // the menu.
        m_startMenu->popup(
            m_startMenuButton->mapToGlobal(m_startMenuButton->rect().bottomLeft() + QPoint(0, 3)));
    });
    connect(m_startMenu, &QMenu::aboutToShow, this, &ManualTrackerControl::fillStartMenu);

    // Single shot, because showElapsed() works out each wait anew; a repeating timer would drift
    // away from the session's whole seconds.
    m_tick.setSingleShot(true);
    // Qt's default coarse timer may be off by 5%, about 50 ms in a second, enough to fire before
    // the second has turned.
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &ManualTrackerControl::showElapsed);

    connect(&m_state, &MainWindowState::tasksChanged, this, [this] {
        // The reset must come before refresh(), or todayTasks() would hand back the list picked
        // before the change. The plain changed signal below leaves the cached list in place.
        m_todayTasksDay.reset();
        refresh();
    });
    connect(&m_state, &MainWindowState::changed, this, &ManualTrackerControl::refresh);
    connect(m_sessions.get(), &Store::LiveQueryBase::changed, this, &ManualTrackerControl::refresh);
    connect(&m_defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == TrackerPreferences::pausedTaskStableIDKey)
            refresh();
    });
    // Last, since refresh() touches the widgets made above.
    refresh();
}

// Defined here, where LiveQuery is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ManualTrackerControl::~ManualTrackerControl() = default;

// The running task's title and the note of an empty day are made when first shown: hidden,
// their labels would still be laid out, in a font of their own, for the window's first frame.
// Each takes its place in the row and among the children (the order a screen reader reads)
// before the element it precedes.
void ManualTrackerControl::placeBefore(QWidget* element, QWidget* next)
{
    // The cast relies on the constructor having installed a QHBoxLayout.
    auto* row = static_cast<QHBoxLayout*>(layout());
    // Inserting at the index of `next` pushes it one place on: with m_elapsed at 0, the new label
    // takes 0 and m_elapsed moves to 1.
    row->insertWidget(row->indexOf(next), element);
    // stackUnder() works between siblings only, so both widgets must be direct children of this
    // control.
    element->stackUnder(next);
}

void ManualTrackerControl::makeTimerLabel()
{
    m_timerTitle =
        new TintedLabel(QString(), textFont(TextStyle::body, QFont::Medium), BrandColor::inkText());
    m_timerLabel =
        symbolAndText(QStringLiteral("record.circle"), m_timerTitle, BrandColor::inkText(), this);
    placeBefore(m_timerLabel, m_elapsed);
}

void ManualTrackerControl::makeEmptyToday()
{
    m_emptyToday =
        symbolAndText(QStringLiteral("stopwatch"),
                      new TintedLabel(QStringLiteral("Adicione uma tarefa a Hoje"),
                                      textFont(TextStyle::body), SystemColor::secondaryLabel()),
                      SystemColor::secondaryLabel(), this);
    // Set on the box, so a screen reader gets a fuller sentence than the short text on screen.
    m_emptyToday->setAccessibleName(QStringLiteral(
        "Adicione uma tarefa não concluída ao quadro de Hoje para usar o modo manual"));
    placeBefore(m_emptyToday, m_clear);
}

// Returns a reference to the cached list, which the next pick overwrites. The cache holds while
// the day is set, contains the present time and was picked in the current zone: a list picked at
// 23:59 is dropped by the first call after midnight.
const QList<IssueTask*>& ManualTrackerControl::todayTasks()
{
    const TaskCalendar calendar = TaskCalendar::current();
    const QDateTime now = m_state.screenContext().clock().now().toLocalTime();
    if (m_todayTasksDay && m_todayTasksDay->contains(now) &&
        m_todayTasksZone == calendar.timeZone())
        return m_todayTasks;
    const TaskCalendar::Day day = calendar.dayContaining(now);
    m_todayTasks =
        ManualTrackerControlState::tasksForToday(m_state.queries().dayTasks(day), calendar, now);
    m_todayTasksDay = day;
    m_todayTasksZone = calendar.timeZone();
    return m_todayTasks;
}

void ManualTrackerControl::refresh()
{
    const std::optional<QString> pausedID = TrackerPreferences::pausedTaskStableID(m_defaults);
    m_shown = ManualTrackerControlState::make(
        m_sessions->results(), pausedID ? m_state.queries().task(*pausedID) : nullptr,
        todayTasks());
    using Kind = ManualTrackerControlState::Kind;
    const bool running = m_shown.kind == Kind::running;
    const bool paused = m_shown.kind == Kind::paused;
    const bool hasTodayTasks = !m_shown.todayTasks.isEmpty();

    // The title must exist before the running branch below writes to it.
    if (running && !m_timerLabel)
        makeTimerLabel();
    // This doesn't ask whether a task is paused: a paused task on a day with no tasks shows
    // "Retomar", this note and the clear button together.
    if (!running && !hasTodayTasks && !m_emptyToday)
        makeEmptyToday();
    if (running) {
        const QString title = ManualTrackerControlState::timerTitle(*m_shown.session);
        m_timerTitle->setText(oneLineTitle(title, m_timerTitle->font()));
        m_timerLabel->setAccessibleName(title + QStringLiteral(", tarefa em andamento"));
        // Needs the new m_shown; it also arms the tick, so a timer that has just started begins
        // counting here.
        showElapsed();
    } else {
        m_tick.stop();
    }
    if (paused) {
        const QString resume = QStringLiteral("Retomar ") + m_shown.pausedTask->title();
        // Only the title counts towards the width limit; the word before it comes on top. The
        // accessible name keeps the whole title.
        m_resume->setText(QStringLiteral("Retomar ") +
                          oneLineTitle(m_shown.pausedTask->title(), m_resume->font()));
        m_resume->setAccessibleName(resume);
    }
    const QString menuTitle = paused ? QStringLiteral("Trocar") : QStringLiteral("Iniciar");
    m_startMenuButton->setText(menuTitle);
    m_startMenuButton->setAccessibleName(menuTitle);

    if (m_timerLabel)
        m_timerLabel->setVisible(running);
    m_elapsed->setVisible(running);
    m_pause->setVisible(running);
    m_stop->setVisible(running);
    m_resume->setVisible(paused);
    // One button serves two cases: it offers a first task when idle and another task when one is
    // paused.
    m_startMenuButton->setVisible(!running && hasTodayTasks);
    if (m_emptyToday)
        m_emptyToday->setVisible(!running && !hasTodayTasks);
    m_clear->setVisible(paused);
}

// Built as it opens, and again only when its tasks or their titles differ from the entries it
// holds: a day of thousands of tasks would otherwise lay out a menu of thousands of entries
// before the window's first frame, and at every change of the tasks.
void ManualTrackerControl::fillStartMenu()
{
    QList<std::pair<IssueTask*, QString>> entries;
    entries.reserve(m_shown.todayTasks.size());
    for (IssueTask* task : std::as_const(m_shown.todayTasks))
        entries.append({task, task->title()});
    // Pairs compare by pointer, title and order, so a renamed or moved task rebuilds the menu even
    // when the set of tasks is the same.
    if (entries == m_startMenuEntries)
        return;
    m_startMenuEntries = std::move(entries);
    m_startMenu->clear();
    // The init capture copies the pointer; before C++20 a lambda can't capture a structured
    // binding by its plain name.
    for (const auto& [task, title] : std::as_const(m_startMenuEntries))
        m_startMenu->addAction(verbatimMenuText(title), this, [this, task = task] { start(task); });
}

// Once a second, on the whole seconds counted from the timer's start.
void ManualTrackerControl::showElapsed()
{
    if (m_shown.kind != ManualTrackerControlState::Kind::running)
        return;
    const QDateTime now = m_state.screenContext().clock().now();
    m_elapsed->setText(ManualTrackerControlState::elapsedText(*m_shown.session, now));
    // Started at 10:00:00.250 and now 10:00:05.600, 5350 ms have passed, 350 into the second, so
    // the next tick comes in 650 ms, at exactly 6 s. If the clock stands before the start, the
    // difference counts as 0 and the wait is a full second.
    const qint64 intoSecond = std::max<qint64>(m_shown.session->startedAt().msecsTo(now), 0) % 1000;
    // The wait is always 1 to 1000 ms. Starting a timer that is already running restarts it, so
    // repeated refreshes don't pile up ticks.
    m_tick.start(int(1000 - intoSecond));
}

bool ManualTrackerControl::trackingEnabled() const
{
    const QList<AppSettings*>& settings = m_state.queries().appSettings();
    // With no settings record, tracking counts as off.
    return !settings.isEmpty() && settings.first()->trackingEnabled();
}

QList<ActiveTaskSession*> ManualTrackerControl::currentSessions()
{
    m_sessions->refresh();
    return m_sessions->results();
}

void ManualTrackerControl::pause()
{
    // Carries the outcome out of the staged lambda. It stays false when no timer was found, and
    // then nothing is reread.
    bool timed = false;
    m_state.writeGate().stage([&](Store::ModelContext& store) {
        const QList<ActiveTaskSession*> sessions = currentSessions();
        timed = !sessions.isEmpty();
        if (timed)
            ManualTimerController::pause(*sessions.first(), store, trackingEnabled(), m_defaults);
    });
    if (timed)
        written();
}

void ManualTrackerControl::stop()
{
    bool timed = false;
    m_state.writeGate().stage([&](Store::ModelContext& store) {
        // Read inside the staged step, so the command acts on the timers of that moment and not on
        // those last drawn.
        const QList<ActiveTaskSession*> sessions = currentSessions();
        timed = !sessions.isEmpty();
        if (timed)
            ManualTimerController::stop(*sessions.first(), store, trackingEnabled(),
                                        store.clock().now(), m_defaults);
    });
    if (timed)
        written();
}

// Only a task still offered: a menu may have been built before the latest change.
void ManualTrackerControl::start(IssueTask* task)
{
    // The pointer is only compared here, and dereferenced once it is found among the current
    // tasks. Null arrives when resume is clicked with nothing paused.
    if (!task || (!m_shown.todayTasks.contains(task) && m_shown.pausedTask != task))
        return;
    const bool staged = m_state.writeGate().stage([&](Store::ModelContext& store) {
        // Takes the whole list of running sessions, unlike pause() and stop(), and runs with an
        // empty list too, so the gate's answer alone decides whether to refresh.
        ManualTimerController::start(*task, currentSessions(), store, trackingEnabled(),
                                     store.clock().now(), m_defaults);
    });
    if (staged)
        written();
}

void ManualTrackerControl::clearPausedTask()
{
    // Only a preference changes, so nothing is staged in the store, but the gate must still permit
    // it. The row is redrawn through the valueChanged connection, not through written().
    if (m_state.writeGate().permit())
        ManualTimerController::forgetPausedTask(m_defaults);
}

// The changes stay pending for the autosave; the timers are read again, and today's tasks
// picked again, so they show at once.
void ManualTrackerControl::written()
{
    // Both the reread and the reset must precede refresh(), which draws from the query's results
    // and the cached day.
    m_sessions->refresh();
    m_todayTasksDay.reset();
    refresh();
}
