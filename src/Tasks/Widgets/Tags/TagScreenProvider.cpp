/*
 * Makes the two tag pages and the tag editor on demand and connects their signals to the host and
 * the task actions. For a page, makePage() has to come before showPage(), which fills the widget
 * it made. For the detail column, detail() compares the identity of the current selection with the
 * one the editor was made for, and keeps or replaces the editor accordingly. Widgets are held in
 * QPointers, so one destroyed elsewhere reads as null and is made again at the next request.
 */
#include "Tasks/Widgets/Tags/TagScreenProvider.h"

#include "Commands/WriteGate.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceDetailKinds.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/Tags/TagListPageModel.h"
#include "Tasks/Tags/TagOverviewPageModel.h"
#include "Tasks/Tags/TaggedTasks.h"
#include "Tasks/TasksPages.h"
#include "Tasks/Widgets/Tags/TagDetailView.h"
#include "Tasks/Widgets/Tags/TagListView.h"
#include "Tasks/Widgets/Tags/TagOverviewView.h"

#include <QMessageBox>
#include <utility>

namespace {

// Serves as the identity while there is no tag yet, so that going from a tag to the creation
// counts as a change.
const QString creationIdentity = QStringLiteral("new-tag");

} // namespace

TagScreenProvider::TagScreenProvider(ScreenHost& host, TaskActions& actions, QObject* parent)
    : QObject(parent), m_host(host), m_actions(actions)
{
}

TagScreenProvider::~TagScreenProvider()
{
    // An editor already destroyed along with its parent reads as null here, and deleting null does
    // nothing.
    delete m_editor.data();
}

TagListView* TagScreenProvider::tagList() const
{
    return m_list;
}

TagOverviewView* TagScreenProvider::tagOverview() const
{
    return m_overview;
}

TagDetailView* TagScreenProvider::editor() const
{
    return m_editor;
}

QList<TaskFilter::Kind> TagScreenProvider::destinations() const
{
    // The page of all tags is not listed here: addTasksScreens() ties it to this provider by its
    // page name.
    return {TaskFilter::Kind::tag};
}

QWidget* TagScreenProvider::makePage(const TaskFilter& destination)
{
    if (destination.kind() == TaskFilter::Kind::tag) {
        // The page model is made with the view and replaced with it, so the two are there
        // together. Any destination that is not a single tag gets the list.
        if (!m_overview) {
            m_overview = new TagOverviewView(m_host.screenContext().clock());
            m_page = std::make_unique<TagOverviewPageModel>(m_host.screenContext());
            connectOverview();
        }
        return m_overview;
    }
    if (!m_list) {
        m_list = new TagListView;
        connectList();
    }
    return m_list;
}

void TagScreenProvider::showPage(const TaskFilter& destination)
{
    const WorkspaceQueries& queries = m_host.queries();
    if (destination == TaskFilter(TasksPages::tagsOverview)) {
        m_list->setTags(TagListPageModel::tagCounts(queries.tagDefinitions(), queries.tasks()),
                        m_host.selectedTag());
        return;
    }
    // The page model reads the tag first, since present() takes the title, tiles and tasks from
    // it. Without settings the default card appearance is used.
    m_page->show(destination.tagName());
    const AppSettings* settings = queries.settings();
    m_overview->present(*m_page, settings ? settings->cardAppearance() : TaskCardAppearance{},
                        m_page->runningTask(), m_host.selectedTask());
}

void TagScreenProvider::connectList()
{
    connect(m_list, &TagListView::tagChosen, this,
            [this](TagDefinition* tag) { m_host.setSelectedTag(tag); });
    connect(m_list, &TagListView::creationRequested, this, [this] {
        // The gate is asked before anything changes, so a refusal leaves the current selection as
        // it was.
        if (!m_host.writeGate().permit())
            return;
        // Clearing the selection and starting the creation belong to one batch, with the clearing
        // first.
        m_host.batch([this] {
            m_host.clearDetailSelection();
            m_host.setCreatingTag(true);
        });
    });
    connect(m_list, &TagListView::deletionConfirmed, this,
            [this](TagDefinition* tag) { m_actions.deleteTag(tag); });
}

void TagScreenProvider::connectOverview()
{
    connect(m_overview, &TagOverviewView::selectionRequested, this,
            [this](IssueTask* task) { m_host.setSelectedTask(task); });
    connect(m_overview, &TagOverviewView::toggleRequested, this,
            [this](IssueTask* task) { m_actions.toggleTask(task); });
}

QList<DetailKind> TagScreenProvider::detailKinds() const
{
    return {WorkspaceDetailKinds::tag, WorkspaceDetailKinds::tagCreation};
}

QWidget* TagScreenProvider::detail(const DetailKind& kind)
{
    TagDefinition* tag = kind == WorkspaceDetailKinds::tag ? m_host.selectedTag() : nullptr;
    // A tag can be deleted while it is selected; the editor is then dropped and the column gets no
    // widget.
    if (kind == WorkspaceDetailKinds::tag && (!tag || tag->isDeleted())) {
        dropDetail();
        return nullptr;
    }
    const QString identity = tag ? tag->stableID() : creationIdentity;
    // The same selection keeps its editor, and with it an unsaved draft. Selecting another tag, or
    // going from a tag to the creation, changes the identity and gives a new editor.
    if (!m_editor || identity != m_editorIdentity) {
        dropDetail();
        presentEditor(kind);
        m_editorIdentity = identity;
    }
    // Runs for a kept editor too, so its tasks follow the workspace. A tag being created has none
    // to show.
    if (tag)
        m_editor->setTasks(TaggedTasks::of(tag->name(), m_host.queries().tasks()));
    return m_editor;
}

// The handlers capture the tag selected now, not the one selected when they run, so saving goes to
// the tag this editor was made for.
void TagScreenProvider::presentEditor(const DetailKind& kind)
{
    TagDefinition* tag = kind == WorkspaceDetailKinds::tag ? m_host.selectedTag() : nullptr;
    m_editor = new TagDetailView(std::make_unique<TagDetailModel>(tag, tag != nullptr));
    connect(m_editor, &TagDetailView::saveRequested, this,
            [this, tag](const TagEditorDraft& draft) {
                if (tag)
                    m_actions.updateTag(tag, draft);
                else
                    m_actions.createTag(draft);
            });
    connect(m_editor, &TagDetailView::cancelRequested, this, [this, tag] {
        if (tag)
            m_host.setSelectedTag(nullptr);
        else
            m_host.setCreatingTag(false);
    });
    connect(m_editor, &TagDetailView::deletionConfirmed, this,
            [this](TagDefinition* deleted) { m_actions.deleteTag(deleted); });
}

// Later: the editor may be going because of its own button or confirmation.
void TagScreenProvider::dropDetail()
{
    m_editorIdentity.clear();
    // The member is set to null at once, so editor() no longer returns the leaving widget and
    // detail() can make the next one straight away.
    m_leaving.dropLater(std::exchange(m_editor, nullptr).data());
}
