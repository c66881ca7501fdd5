/*
 * Offers tag names for one task and edits the task's tags in memory, reading the definitions from
 * a live query at each call. Names are compared without letter case when deciding whether the task
 * carries one. toggle() is the single place that changes the task, and create() goes through it
 * after the new definition has been saved. Edits to the task, the popup state or the error end in
 * changed().
 */
#include "Tasks/Editing/TaskTagPickerModel.h"

#include "Commands/TagCommands.h"
#include "Commands/WriteGate.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/LiveQuery.h"
#include "Screens/ScreenContext.h"
#include "Tasks/Editing/LocalizedNameOrder.h"

#include <algorithm>

TaskTagPickerModel::TaskTagPickerModel(ScreenContext& context, IssueTask& task, QObject* parent)
    : QObject(parent), m_context(&context), m_definitions(context.liveQuery<TagDefinition>()),
      m_task(&task), m_clock(context.clock())
{
}

TaskTagPickerModel::~TaskTagPickerModel() = default;

QList<TagDefinition*> TaskTagPickerModel::definitions() const
{
    // The guarded pointer turns null when the context is destroyed; the query is not touched after
    // that.
    if (!m_context)
        return {};
    QList<TagDefinition*> found = m_definitions->results();
    // This order respects letter case, so "Zebra" comes before "apple". Definitions of equal name
    // keep the query's order.
    std::stable_sort(found.begin(), found.end(),
                     [](auto* a, auto* b) { return a->name() < b->name(); });
    return found;
}

QStringList TaskTagPickerModel::taskTags() const
{
    return TaskLogic::tags(m_task->tagsText());
}

QStringList TaskTagPickerModel::names() const
{
    QStringList offered;
    for (const TagDefinition* definition : definitions())
        offered.push_back(definition->name());
    offered += taskTags();
    // Only exact duplicates go: a definition "Bug" and a task tag "bug" are both offered, and both
    // count as carried.
    offered.removeDuplicates();
    return LocalizedNameOrder::sorted(offered);
}

bool TaskTagPickerModel::contains(const QString& name) const
{
    const QStringList tags = taskTags();
    return std::any_of(tags.begin(), tags.end(), [&](const QString& tag) {
        return tag.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Removing drops every spelling of the name, so a task with "Bug" and "bug" loses both at once.
// Adding keeps the spelling given.
void TaskTagPickerModel::toggle(const QString& name)
{
    QStringList tags = taskTags();
    if (contains(name))
        tags.removeIf(
            [&](const QString& tag) { return tag.compare(name, Qt::CaseInsensitive) == 0; });
    else
        tags.push_back(name);
    m_task->setTags(tags);
    m_task->setUpdatedAt(m_clock.now());
    emit taskEdited();
    emit changed();
}

DesignSystem::AdaptiveColor TaskTagPickerModel::color(const QString& name) const
{
    for (const TagDefinition* definition : definitions())
        if (definition->name().compare(name, Qt::CaseInsensitive) == 0)
            return DesignSystem::ProjectPalette::color(definition->colorName());
    return DesignSystem::ProjectPalette::color(QStringLiteral("blue"));
}

int TaskTagPickerModel::listHeight() const
{
    // No names give 36, three give 108, and seven would give 252 but are held at 240.
    return std::clamp(int(names().size()) * 36, 36, 240);
}

void TaskTagPickerModel::setPresented(bool presented)
{
    if (m_isPresented == presented)
        return;
    m_isPresented = presented;
    emit changed();
}

void TaskTagPickerModel::startAdding()
{
    m_newName.clear();
    m_isAdding = true;
    emit changed();
}

// The typed name is left as it is; startAdding() empties it the next time.
void TaskTagPickerModel::cancelAdding()
{
    m_isAdding = false;
    m_error.reset();
    emit changed();
}

void TaskTagPickerModel::create()
{
    if (!m_context)
        return;
    auto made = IssueCommands::makeTag(m_newName, QStringLiteral("blue"), definitions());
    if (!made) {
        m_error = invalidNameMessage;
        emit changed();
        return;
    }
    // The store takes the object over on insert, so this plain pointer is what lets the second
    // function remove it if the save fails. It must not be read after a failure.
    TagDefinition* definition = nullptr;
    const auto failure = m_context->writeGate().runReportingInline(
        [&](Store::ModelContext& store) { definition = store.insert(std::move(made)); },
        [&](Store::ModelContext& store) { store.remove(definition); });
    // The field stays open with its typed name, so the user can try again.
    if (failure) {
        m_error = saveFailedMessage;
        emit changed();
        return;
    }
    // toggle() would take the tag off a task that already carries the name, for instance "bug"
    // typed earlier and now defined as "Bug".
    if (!contains(definition->name()))
        toggle(definition->name());
    m_error.reset();
    m_isAdding = false;
    emit changed();
}

#include "moc_TaskTagPickerModel.cpp"
