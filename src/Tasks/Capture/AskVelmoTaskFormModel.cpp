/*
 * Holds what a capture sentence was parsed into, plus the user's corrections, and turns both into
 * a task draft. A text change cancels the running refinement, applies the rule-based parse at once
 * and starts a new refinement, whose result passes through the same apply step if it is still
 * current. Each applied parse overwrites priority, schedule, deadline and project, while user
 * edits change those fields directly and raise a revision that makes a pending refinement stale.
 * Title, detail, tags, estimate and link come straight from the last parse. The changed signal
 * follows these updates, after the fields are set.
 */
#include "Tasks/Capture/AskVelmoTaskFormModel.h"

#include "Assistant/CoreAITaskParser.h"
#include "Assistant/VelmoSkillControl.h"
#include "Commands/CaptureTaskCommands.h"
#include "Commands/TaskCreator.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/TaskPriority.h"
#include "NLTaskParsing/HeuristicTaskParser.h"
#include "Platform/Core/Clock.h"

using NLTaskParsing::HeuristicTaskParser;
using NLTaskParsing::ParsedPriority;
using NLTaskParsing::ParsedTask;

namespace {

// Keeps a project's menu ID apart from the fixed IDs none and create, even if its own ID is one of
// those words.
const QString projectPrefix = QStringLiteral("project:");

ParsedTask emptyParse()
{
    return ParsedTask(QString(), QString(), ParsedPriority::medium,
                      NLTaskParsing::ParsedStatus::inbox, std::nullopt, std::nullopt, std::nullopt,
                      0, {}, std::nullopt, std::nullopt, std::nullopt, {});
}

} // namespace

// The creator and the references in the services must outlive the model. now() reads m_services,
// so that member has to stay declared before m_scheduledDate.
AskVelmoTaskFormModel::AskVelmoTaskFormModel(QList<CaptureProjectOption> projects,
                                             TaskCreator& creator, std::function<void()> onCancel,
                                             Services services, QObject* parent)
    : QObject(parent), m_projects(std::move(projects)), m_creator(creator),
      m_onCancel(std::move(onCancel)), m_services(std::move(services)), m_parsed(emptyParse()),
      m_scheduledDate(now())
{
    connect(&m_services.skills, &Assistant::VelmoSkillControl::skillChanged, this,
            [this](Assistant::VelmoSkill skill) {
                // The status text depends on this skill; the sentence is not parsed again here.
                if (skill == Assistant::VelmoSkill::capture)
                    emit changed();
            });
}

AskVelmoTaskFormModel::~AskVelmoTaskFormModel()
{
    m_run.cancel();
}

void AskVelmoTaskFormModel::start()
{
    refreshParse();
}

void AskVelmoTaskFormModel::setText(const QString& text)
{
    // Unchanged text must not trigger a parse, which would overwrite the user's corrections.
    if (text == m_text)
        return;
    m_text = text;
    refreshParse();
}

void AskVelmoTaskFormModel::refreshParse()
{
    // A new run replaces the previous one, whose refinement is then dropped.
    m_run.cancel();
    m_run = Platform::CancellationSource();
    const Platform::CancellationToken token = m_run.token();

    auto& skills = m_services.skills;
    // Taken before the parse begins, so a change of the skill's epoch while the refinement runs
    // shows up in the comparison below.
    const QUuid epoch = skills.snapshot(Assistant::VelmoSkill::capture);
    const QString source = m_text;
    const QDateTime now = this->now();
    const HeuristicTaskParser rules(now, m_services.timeZone);
    const auto refiner =
        std::make_shared<Assistant::CoreAITaskParser>(rules, m_services.model, skills);

    applyParsed(rules.parseSync(source));
    // If this is 4 and the user then picks a priority, the counter reads 5 and the refinement is
    // dropped.
    const int revision = m_manualEditRevision;

    // The lambda holds the refiner to keep it alive until the result arrives.
    refiner->parse(source, token)
        .then(this, [this, refiner, token, epoch, source, revision](const ParsedTask& refined) {
            auto& control = m_services.skills;
            const bool current = !token.isCancelled() &&
                                 control.isEnabled(Assistant::VelmoSkill::capture) &&
                                 control.snapshot(Assistant::VelmoSkill::capture) == epoch &&
                                 m_text == source && m_manualEditRevision == revision;
            if (current)
                applyParsed(refined);
        });
}

void AskVelmoTaskFormModel::applyParsed(const ParsedTask& result)
{
    m_parsed = result;
    m_priority = result.priority;
    // The parse may carry a day, an instant or neither; an absent day is passed as an empty
    // string.
    const TaskSchedule schedule(result.scheduledDayKey.value_or(QString()), result.scheduledAt);
    switch (schedule.kind()) {
    case TaskSchedule::Kind::timed:
        m_hasScheduledDate = true;
        m_hasScheduledTime = true;
        m_scheduledDate = *schedule.start();
        break;
    case TaskSchedule::Kind::dateOnly:
        m_hasScheduledDate = true;
        m_hasScheduledTime = false;
        // A day that yields no date in this zone falls back to the current time.
        m_scheduledDate = schedule.day()->date(m_services.timeZone).value_or(now());
        break;
    case TaskSchedule::Kind::none:
        m_hasScheduledDate = false;
        m_hasScheduledTime = false;
        // Without a schedule the picker value returns to now, so switching the date on starts from
        // a current value.
        m_scheduledDate = now();
        break;
    }
    m_dueAt = result.dueAt;
    m_projectChoice = defaultProjectChoice(result);
    emit changed();
}

CaptureProjectChoice AskVelmoTaskFormModel::defaultProjectChoice(const ParsedTask& result) const
{
    const QString name = result.projectName.value_or(QString()).trimmed();
    if (name.isEmpty())
        return CaptureProjectChoice::none();
    // A name that matches an offered project selects it, so a new project is proposed just for
    // unmatched names.
    if (const CaptureProjectOption* project = resolvedProject(name))
        return CaptureProjectChoice::existing(*project);
    return CaptureProjectChoice::create(name);
}

const CaptureProjectOption* AskVelmoTaskFormModel::resolvedProject(const QString& name) const
{
    QStringList names;
    names.reserve(m_projects.size());
    for (const CaptureProjectOption& project : m_projects)
        names.push_back(project.name);
    const qsizetype index = IssueCommands::resolvedProjectIndex(name, names);
    // Points into m_projects, so the result is valid while that list is unchanged.
    return index < 0 ? nullptr : &m_projects.at(index);
}

void AskVelmoTaskFormModel::noteEdit()
{
    ++m_manualEditRevision;
}

void AskVelmoTaskFormModel::setPriority(ParsedPriority priority)
{
    noteEdit();
    m_priority = priority;
    emit changed();
}

void AskVelmoTaskFormModel::selectPriorityEntry(const QString& id)
{
    // Menu IDs are raw values of TaskPriority read here as ParsedPriority, so the two enums must
    // share them; an unknown ID changes nothing.
    if (const auto priority = NLTaskParsing::parsedPriorityFromRaw(id))
        setPriority(*priority);
}

void AskVelmoTaskFormModel::setProjectChoice(const CaptureProjectChoice& choice)
{
    noteEdit();
    m_projectChoice = choice;
    emit changed();
}

void AskVelmoTaskFormModel::selectProjectEntry(const QString& id)
{
    if (id == QLatin1String("none"))
        return setProjectChoice(CaptureProjectChoice::none());
    if (id == QLatin1String("create")) {
        if (const auto name = pendingCreateName())
            return setProjectChoice(CaptureProjectChoice::create(*name));
    }
    // An ID that matches no project, or create with no name pending, leaves the choice alone and
    // counts no edit.
    for (const CaptureProjectOption& project : m_projects) {
        if (projectPrefix + project.id == id)
            return setProjectChoice(CaptureProjectChoice::existing(project));
    }
}

void AskVelmoTaskFormModel::setHasScheduledDate(bool on)
{
    noteEdit();
    m_hasScheduledDate = on;
    // A time without a day has no meaning to schedule(), so it goes off with the date.
    if (!on)
        m_hasScheduledTime = false;
    emit changed();
}

void AskVelmoTaskFormModel::setHasScheduledTime(bool on)
{
    noteEdit();
    m_hasScheduledTime = on;
    emit changed();
}

void AskVelmoTaskFormModel::setScheduledDate(const QDateTime& date)
{
    noteEdit();
    m_scheduledDate = date;
    emit changed();
}

QDateTime AskVelmoTaskFormModel::dueValue() const
{
    if (m_dueAt)
        return *m_dueAt;
    // The parse keeps its deadline while m_dueAt is empty, so switching the deadline off and on
    // brings the parsed one back; a deadline picked by hand is not kept.
    return m_parsed.dueAt.value_or(now().addSecs(3600));
}

void AskVelmoTaskFormModel::setHasDue(bool on)
{
    noteEdit();
    m_dueAt = on ? std::optional<QDateTime>(dueValue()) : std::nullopt;
    emit changed();
}

void AskVelmoTaskFormModel::setDue(const QDateTime& due)
{
    noteEdit();
    m_dueAt = due;
    emit changed();
}

bool AskVelmoTaskFormModel::isEmptyInput() const
{
    return m_text.trimmed().isEmpty();
}

TaskSchedule AskVelmoTaskFormModel::schedule() const
{
    if (m_hasScheduledDate && m_hasScheduledTime) {
        // Seconds are dropped: 14:37:52 becomes 14:37:00 in the form's zone. If the rebuilt time
        // is invalid, the unrounded instant is used.
        const QDateTime local = m_scheduledDate.toTimeZone(m_services.timeZone);
        const QTime time = local.time();
        const QDateTime minute(local.date(), QTime(time.hour(), time.minute()),
                               m_services.timeZone);
        return TaskSchedule::timed(minute.isValid() ? minute : m_scheduledDate);
    }
    if (m_hasScheduledDate)
        return TaskSchedule::dateOnly(TaskScheduleDay(m_scheduledDate, m_services.timeZone));
    return TaskSchedule::none();
}

TaskDraft AskVelmoTaskFormModel::draft() const
{
    TaskDraft draft;
    draft.title = m_parsed.title;
    draft.detail = m_parsed.detail;
    draft.priority =
        fromRaw<TaskPriority>(NLTaskParsing::rawValue(m_priority)).value_or(TaskPriority::medium);
    draft.schedule = schedule();
    draft.dueAt = m_dueAt;
    switch (m_projectChoice.kind) {
    case CaptureProjectChoice::Kind::existing:
        draft.projectID = m_projectChoice.projectID;
        // Set just for a project chosen by ID; a name to create carries no ID and leaves the flag
        // alone.
        draft.refusesMissingProject = true;
        break;
    case CaptureProjectChoice::Kind::create:
        draft.projectName = m_projectChoice.name;
        break;
    case CaptureProjectChoice::Kind::none:
        break;
    }
    draft.estimateSeconds = m_parsed.estimateSeconds;
    draft.tags = m_parsed.tags;
    draft.sourceLink = m_parsed.sourceLink;
    return draft;
}

std::optional<QString> AskVelmoTaskFormModel::pendingCreateName() const
{
    if (m_projectChoice.kind == CaptureProjectChoice::Kind::create)
        return m_projectChoice.name;
    // With another choice made, the parsed name is still offered for creation unless it matches a
    // listed project, so the menu entry stays available.
    const QString name = m_parsed.projectName.value_or(QString()).trimmed();
    if (!name.isEmpty() && !resolvedProject(name))
        return name;
    return std::nullopt;
}

QString AskVelmoTaskFormModel::projectMenuID() const
{
    switch (m_projectChoice.kind) {
    case CaptureProjectChoice::Kind::none:
        return QStringLiteral("none");
    case CaptureProjectChoice::Kind::create:
        return QStringLiteral("create");
    case CaptureProjectChoice::Kind::existing:
        return projectPrefix + m_projectChoice.projectID;
    }
    return {};
}

QList<AskVelmoTaskFormModel::MenuEntry> AskVelmoTaskFormModel::projectMenuEntries() const
{
    QList<MenuEntry> entries{{QStringLiteral("none"), QStringLiteral("Nenhum")}};
    if (const auto name = pendingCreateName())
        entries.push_back({QStringLiteral("create"), QStringLiteral("Criar \"%1\"").arg(*name)});
    for (const CaptureProjectOption& project : m_projects)
        entries.push_back({projectPrefix + project.id, project.name, QStringLiteral("folder")});
    return entries;
}

QList<AskVelmoTaskFormModel::MenuEntry> AskVelmoTaskFormModel::priorityMenuEntries()
{
    const QList<std::pair<TaskPriority, EntryTone>> tones{
        {TaskPriority::low, EntryTone::secondary},
        {TaskPriority::medium, EntryTone::info},
        {TaskPriority::high, EntryTone::warning},
        {TaskPriority::urgent, EntryTone::danger}};
    QList<MenuEntry> entries;
    for (const auto& [priority, tone] : tones)
        entries.push_back({rawValue(priority), title(priority), QString(), tone});
    return entries;
}

QString AskVelmoTaskFormModel::scheduleDestinationText() const
{
    const TaskSchedule plan = schedule();
    const QDateTime now = this->now();
    const TaskScheduleDay today(now, m_services.timeZone);
    switch (plan.kind()) {
    case TaskSchedule::Kind::timed:
        // Days are compared in the form's zone, since one instant can fall on different days in
        // two zones.
        if (TaskScheduleDay(*plan.start(), m_services.timeZone) == today)
            return QStringLiteral("Destino: Hoje");
        break;
    case TaskSchedule::Kind::dateOnly:
        if (*plan.day() == today)
            return QStringLiteral("Destino: Hoje");
        break;
    case TaskSchedule::Kind::none:
        return QStringLiteral("Destino: Próximas · sem data definida");
    }
    return QStringLiteral("Destino: Próximas");
}

QList<AskVelmoTaskFormModel::PreviewRow> AskVelmoTaskFormModel::readOnlyPreviewRows() const
{
    QList<PreviewRow> rows;
    // Estimates under a second show no row; one of 30 seconds shows 0min.
    if (m_parsed.estimateSeconds >= 1)
        rows.push_back({QStringLiteral("timer"),
                        QStringLiteral("Estimativa: ") + durationText(m_parsed.estimateSeconds)});
    if (!m_parsed.tags.isEmpty()) {
        QStringList marked;
        for (const QString& tag : m_parsed.tags)
            marked << QLatin1Char('#') + tag;
        rows.push_back({QStringLiteral("number"), marked.join(QLatin1Char(' '))});
    }
    if (m_parsed.sourceLink)
        rows.push_back({QStringLiteral("link"), *m_parsed.sourceLink});
    return rows;
}

bool AskVelmoTaskFormModel::canAdd() const
{
    // Tests the parsed title, not the sentence, since the draft takes its title from the parse.
    return !m_parsed.title.trimmed().isEmpty();
}

QString AskVelmoTaskFormModel::skillStatusText() const
{
    return m_services.skills.state(Assistant::VelmoSkill::capture).message();
}

void AskVelmoTaskFormModel::add()
{
    // The title check runs first, so a draft without a title never reaches the creator; when
    // creation fails, added is not emitted.
    if (canAdd() && m_creator.createTask(draft()))
        emit added();
}

void AskVelmoTaskFormModel::cancel()
{
    if (m_onCancel)
        m_onCancel();
}

QDateTime AskVelmoTaskFormModel::now() const
{
    // Converts to the system zone, which can differ from the services' zone; the schedule code
    // converts again where days matter.
    return m_services.clock.now().toLocalTime();
}

QString AskVelmoTaskFormModel::durationText(qint64 seconds)
{
    // Whole minutes, rounded down: 59 seconds give 0min, 3600 give 1h, 5400 give 1h30 and 3900
    // give 1h5, as the minutes are not padded.
    const qint64 minutes = seconds / 60;
    if (seconds < 3600)
        return QStringLiteral("%1min").arg(minutes);
    if (minutes % 60 == 0)
        return QStringLiteral("%1h").arg(minutes / 60);
    return QStringLiteral("%1h%2").arg(minutes / 60).arg(minutes % 60);
}

#include "moc_AskVelmoTaskFormModel.cpp"
