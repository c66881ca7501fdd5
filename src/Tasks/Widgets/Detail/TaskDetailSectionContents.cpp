/*
 * Builds the inspector's six section widgets once and keeps them in step with one TaskDetailModel.
 * An edit travels from a widget's signal or callback to a call on the model; values travel back
 * when a refresh step reads the model again. Controls made in the build steps are kept and given
 * new values, while the status notice, the actual-time row, the checklist cards, the badges and
 * the activity rows are cleared and made anew. The constructor only builds, so refresh() has to
 * run before the task's values appear.
 */
#include "Tasks/Widgets/Detail/TaskDetailSectionContents.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Layout/TightColumn.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Model/Tasks/TaskDurationOptions.h"
#include "Model/Tasks/TaskLogic.h"
#include "Tasks/Detail/TaskDetailTexts.h"
#include "Tasks/Editing/TaskOrganizationChoices.h"
#include "Tasks/List/RepoStatusStyle.h"
#include "Tasks/Widgets/Detail/DetailFilledPanel.h"
#include "Tasks/Widgets/Detail/DetailWidgetParts.h"
#include "Tasks/Widgets/Editing/TaskDateTimeField.h"
#include "Tasks/Widgets/Editing/TaskDependencyPicker.h"
#include "Tasks/Widgets/Editing/TaskDetailFieldRow.h"
#include "Tasks/Widgets/Editing/TaskDurationPicker.h"
#include "Tasks/Widgets/Editing/TaskPriorityPicker.h"
#include "Tasks/Widgets/Editing/TaskProjectPicker.h"
#include "Tasks/Widgets/Editing/TaskRepositoryPicker.h"
#include "Tasks/Widgets/Editing/TaskScheduleField.h"
#include "Tasks/Widgets/Editing/TaskTagPicker.h"
#include "Tasks/Widgets/List/RepoBadge.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace DesignSystem;
using namespace DetailWidgetParts;

namespace {

// The layout is returned without a parent: the caller hands it to setLayout(), addLayout() or
// similar, and that parent then owns it.
QHBoxLayout* detailLine(int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QLineEdit* detailTextField(const QString& placeholder)
{
    auto* field = new AppTaskTextField;
    field->setPlaceholderText(placeholder);
    return field;
}

QString detailDateText(const QDateTime& date)
{
    // The locale is fixed so month names match the Portuguese interface whatever the system
    // language is. The time is converted to the local zone first: 12:05 UTC shows as 09:05 on a
    // machine three hours behind.
    return QLocale(QStringLiteral("pt_BR"))
        .toString(date.toLocalTime(), QStringLiteral("d MMM yyyy, HH:mm"));
}

// Has two arrangements. With the dot, everything is secondary and packed to the left: symbol,
// actor, "·", date, then the stretch. Without it, the actor is semibold, the symbol takes the
// actor's tint, and the stretch sits before the date, which pushes the date to the right edge.
// History rows use the first, comments the second.
QWidget* actorLine(LogActor actor, const QDateTime& date, bool withDot)
{
    auto* line = new QWidget;
    auto* layout = detailLine(4);
    line->setLayout(layout);
    const AdaptiveColor tint =
        actor == LogActor::user ? BrandColor::inkText() : BrandColor::glory();
    layout->addWidget(new SymbolLabel(TaskDetailTexts::actorSymbol(actor),
                                      withDot ? SystemColor::secondaryLabel() : tint, 11));
    layout->addWidget(withDot ? caption(TaskDetailTexts::actorLabel(actor), TextStyle::caption2,
                                        SystemColor::secondaryLabel())
                              : caption(TaskDetailTexts::actorLabel(actor), TextStyle::caption,
                                        SystemColor::primaryLabel(), QFont::DemiBold));
    if (withDot)
        layout->addWidget(
            caption(QStringLiteral("·"), TextStyle::caption2, SystemColor::secondaryLabel()));
    else
        layout->addStretch(1);
    layout->addWidget(
        caption(detailDateText(date), TextStyle::caption2, SystemColor::secondaryLabel()));
    if (withDot)
        layout->addStretch(1);
    return line;
}

} // namespace

// The owner becomes the QObject parent of this object, not of the section widgets. Those six start
// without a parent, and ownership passes to the widget they are later placed in. The build steps
// fill them and set the remaining pointers, which are null until then.
TaskDetailSectionContents::TaskDetailSectionContents(TaskDetailModel& model, QWidget* owner)
    : QObject(owner), m_model(model), m_owner(owner), m_organization(new QWidget),
      m_planning(new QWidget), m_checklist(new QWidget), m_reference(new QWidget),
      m_repository(new QWidget), m_activity(new QWidget)
{
    buildOrganization();
    buildPlanning();
    buildChecklist();
    buildReference();
    buildRepository();
    buildActivity();
}

// Can be repeated freely: kept controls are given the current values, and rebuilt rows are cleared
// before new ones are added.
void TaskDetailSectionContents::refresh()
{
    refreshOrganization();
    refreshPlanning();
    refreshChecklist();
    // The reference section has this one field, so it needs no refresh step of its own. A task
    // without a link shows an empty field.
    showText(*m_link, m_model.task().sourceLink().value_or(QString()));
    refreshRepository();
    refreshActivity();
    // The confirmation box does not block, so more refreshes can arrive while it is open and the
    // item is still pending. The flag stops them from opening a second box.
    if (m_model.checklistItemPendingDeletion() && !m_confirming)
        confirmDeletion();
}

void TaskDetailSectionContents::buildOrganization()
{
    auto* rows = tightColumn(m_organization, 10);
    m_statusNotice = new QVBoxLayout;
    rows->addLayout(m_statusNotice);
    // The pickers keep these callbacks and can outlive the model while the window is torn down.
    // The QPointer turns null when the model is destroyed, so a late callback does nothing.
    const QPointer<TaskDetailModel> model(&m_model);
    m_priority = new TaskPriorityPicker([model](TaskPriority priority) {
        if (model)
            model->setPriority(priority);
    });
    rows->addWidget(fieldRow(QStringLiteral("Prioridade"), m_priority));
    m_project = new TaskProjectPicker([model](const QString& id) {
        if (model)
            model->chooseProject(id);
    });
    rows->addWidget(fieldRow(QStringLiteral("Projeto"), m_project));
    m_dependency = new TaskDependencyPicker([model](const QString& stableID) {
        if (model)
            model->selectDependency(stableID);
    });
    rows->addWidget(fieldRow(QStringLiteral("Bloqueada por"), m_dependency));
    // Unlike the other pickers, this one is handed the task itself and its callback carries no
    // value: it only tells the model that the task changed. That is also why its refresh() takes
    // no selection.
    m_tags = new TaskTagPicker(m_model.screenContext(), m_model.task(), [model] {
        if (model)
            model->noticeTaskChanged();
    });
    rows->addWidget(fieldRow(QStringLiteral("Etiquetas"), m_tags));
}

void TaskDetailSectionContents::refreshOrganization()
{
    clear(*m_statusNotice);
    // A named local, so it lives until the function returns and spans the widgets added below. It
    // comes after clear(), when the layout is empty.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_statusNotice);
    IssueTask& task = m_model.task();
    if (const auto& message = m_model.statusMessage()) {
        auto* notice = new QWidget;
        auto* line = detailLine(6);
        notice->setLayout(line);
        line->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
                                        SystemColor::secondaryLabel(), 12),
                        0, Qt::AlignTop);
        line->addWidget(secondaryCaption(*message), 1);
        // On screen the notice shows only a symbol and the message; the accessible name puts into
        // words what the symbol suggests, that a status change was refused.
        notice->setAccessibleName(QStringLiteral("Mudança de status recusada: ") + *message);
        m_statusNotice->addWidget(notice);
    }
    m_priority->setSelection(task.priority());
    m_project->setSelection(TaskOrganizationChoices::selectedProjectID(task),
                            m_model.inputs().projects);
    // A task that nothing blocks is passed as an empty ID.
    m_dependency->setSelection(task.blockedBy() ? task.blockedBy()->stableID() : QString(),
                               m_model.dependencyCandidates());
    m_tags->refresh();
}

void TaskDetailSectionContents::buildPlanning()
{
    auto* rows = tightColumn(m_planning, 10);
    const QPointer<TaskDetailModel> model(&m_model);
    // The two date fields read straight from the task through this pointer but write through the
    // model. The pointer is taken once, so the fields keep reading the task that the model held
    // when the section was built.
    IssueTask* task = &m_model.task();
    // Takes a getter and setter for the bound value, plus a callback that reports whether the
    // typed draft is invalid. Each date field reports under its own DateDraftField, so the model
    // can tell the two drafts apart.
    m_deadline = new TaskDateTimeField(
        QStringLiteral("Prazo"),
        {[task] { return task->dueAt(); },
         [model](const std::optional<QDateTime>& due) {
             if (model)
                 model->setDueAt(due);
         }},
        false, [model](bool invalid) {
            if (model)
                model->updateDraftValidity(invalid, TaskDetailModel::DateDraftField::deadline);
        });
    rows->addWidget(fieldRow(QStringLiteral("Prazo"), m_deadline));
    m_schedule = new TaskScheduleField(
        QStringLiteral("Execução"),
        {[task] { return task->taskSchedule(); },
         [model](const TaskSchedule& schedule) {
             if (model)
                 model->setSchedule(schedule);
         }},
        [model](bool invalid) {
            if (model)
                model->updateDraftValidity(invalid, TaskDetailModel::DateDraftField::execution);
        });
    rows->addWidget(fieldRow(QStringLiteral("Data de execução"), m_schedule));
    m_estimate = new TaskDurationPicker([model](qint64 seconds) {
        if (model)
            model->setEstimate(seconds);
    });
    // Made directly rather than with fieldRow(), whose plain QWidget result would not offer
    // setRowEnabled(), which refreshPlanning() needs.
    m_estimateRow =
        new TaskDetailFieldRow(QStringLiteral("Tempo de execução estimado"), true, m_estimate);
    rows->addWidget(m_estimateRow);
    // Stays empty here; refreshPlanning() fills it.
    m_actualRow = new QVBoxLayout;
    rows->addLayout(m_actualRow);
}

void TaskDetailSectionContents::refreshPlanning()
{
    // The fields fetch their values through the getters given at build time, so they are only told
    // to look again.
    m_deadline->model().boundValueChanged();
    m_schedule->model().boundValueChanged();
    m_estimate->setChoices(m_model.estimateChoices());
    m_estimateRow->setRowEnabled(m_model.isEstimateEnabled());
    // The actual-time row is made again each time because fieldRow() applies the enabled state and
    // the blocked reason only at creation. A reason that has gone away leaves no old tooltip
    // behind.
    clear(*m_actualRow);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_actualRow);
    const QPointer<TaskDetailModel> model(&m_model);
    auto* actual = new TaskDurationPicker([model](qint64 seconds) {
        if (model)
            model->setActualSeconds(seconds);
    });
    actual->setChoices(m_model.actualChoices());
    m_actualRow->addWidget(fieldRow(QStringLiteral("Realizado"), actual, m_model.isActualEnabled(),
                                    m_model.actualBlockedReason()));
}

void TaskDetailSectionContents::buildChecklist()
{
    auto* layout = tightColumn(m_checklist, 9);
    auto* entry = detailLine(8);
    m_newChecklistItem = detailTextField(QStringLiteral("Nova subtarefa"));
    m_newChecklistItem->setAccessibleName(QStringLiteral("Nova subtarefa"));
    AppIconButtonOptions add;
    add.hitTarget = 28;
    add.glyphSize = 12;
    add.disabledReason = QStringLiteral("Escreva uma subtarefa para adicionar");
    m_addChecklistItem =
        new AppIconButton(QStringLiteral("Adicionar subtarefa"), QStringLiteral("plus"), add,
                          [this] { m_model.addChecklistItemFromField(); });
    // The model must receive the text before refreshChecklist(), which writes the model's title
    // back into the field: in the other order the last keystroke would be undone. After typing "b"
    // behind "a", the model is given "ab", and if it returns "ab", showText() leaves the field and
    // its cursor alone. The refresh also updates the add button. textEdited fires only for the
    // user's edits, so setText() cannot start a loop here.
    connect(m_newChecklistItem, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.setNewChecklistItemTitle(text);
        refreshChecklist();
    });
    // Return reaches the model even while the add button is disabled, so the button's state is no
    // guard for this call.
    connect(m_newChecklistItem, &QLineEdit::returnPressed, this,
            [this] { m_model.addChecklistItemFromField(); });
    entry->addWidget(m_newChecklistItem, 1);
    entry->addWidget(m_addChecklistItem);
    layout->addLayout(entry);
    m_checklistItems = new QVBoxLayout;
    m_checklistItems->setSpacing(9);
    layout->addLayout(m_checklistItems);
}

void TaskDetailSectionContents::refreshChecklist()
{
    showText(*m_newChecklistItem, m_model.newChecklistItemTitle());
    // Starts from the button's present options so that its sizes and disabled reason survive; only
    // the enabled flag changes.
    AppIconButtonOptions add = m_addChecklistItem->options();
    add.isEnabled = m_model.canAddChecklistItem();
    m_addChecklistItem->setOptions(add);
    // A refresh may be set off by a button on one of these cards, whose click handler is then
    // still running. clear() hides the cards and deletes them later, so that handler can finish
    // first.
    clear(*m_checklistItems);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_checklistItems);
    const auto items = m_model.checklistItems();
    // No early return is needed, since the loop below adds nothing for an empty list.
    if (items.isEmpty())
        m_checklistItems->addWidget(secondaryCaption(QStringLiteral("Nenhuma subtarefa.")));
    // The callbacks on a card hold the item's pointer and not its position, so each card acts on
    // its own subtask even if the order changes. The item has to stay alive for as long as its
    // card can be clicked.
    for (TaskChecklistItem* item : items) {
        auto* card = new DetailFilledPanel(BrandColor::topbarSurface(), 1.0, 8);
        auto* column = tightColumn(card, 9);
        column->setContentsMargins(10, 10, 10, 10);
        auto* top = detailLine(10);
        AppIconButtonOptions toggle;
        toggle.hitTarget = 24;
        toggle.glyphSize = 14;
        // The label names what a click will do, while the symbol shows the present state: a
        // completed item has the filled check mark and the label for reopening.
        top->addWidget(
            new AppIconButton(item->isCompleted() ? QStringLiteral("Reabrir subtarefa")
                                                  : QStringLiteral("Concluir subtarefa"),
                              item->isCompleted() ? QStringLiteral("checkmark.circle.fill")
                                                  : QStringLiteral("circle"),
                              toggle, [this, item] { m_model.toggleChecklistItem(*item); }));
        auto* title = caption(item->title(), TextStyle::body, SystemColor::primaryLabel());
        // Works on a copy of the caption's font, which keeps the body style and changes only the
        // strike-through.
        QFont font = title->font();
        font.setStrikeOut(item->isCompleted());
        title->setFont(font);
        top->addWidget(title, 1);
        AppIconButtonOptions remove;
        remove.hitTarget = 24;
        remove.glyphSize = 12;
        // Deletes nothing yet. The request goes to the model, and the confirmation box opens once
        // refresh() finds an item pending.
        top->addWidget(
            new AppIconButton(QStringLiteral("Excluir subtarefa"), QStringLiteral("trash"), remove,
                              [this, item] { m_model.requestChecklistItemDeletion(*item); }));
        column->addLayout(top);
        auto* estimate = new TaskDurationPicker(
            [this, item](qint64 seconds) { m_model.setChecklistItemEstimate(*item, seconds); });
        estimate->setChoices(m_model.checklistEstimateChoices(*item));
        column->addWidget(new TaskDetailFieldRow(QStringLiteral("Tempo estimado"), true, estimate));
        m_checklistItems->addWidget(card);
    }
}

void TaskDetailSectionContents::confirmDeletion()
{
    // Must not be null, as its title is read just below; refresh() checks this before calling.
    TaskChecklistItem* item = m_model.checklistItemPendingDeletion();
    m_confirming = true;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Excluir subtarefa?"),
                                item->title(), QMessageBox::NoButton, m_owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* remove = box->addButton(QStringLiteral("Excluir"), QMessageBox::DestructiveRole);
    box->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    // The flag is cleared before the model is told the answer, so if resolving leads to a refresh
    // with another item pending, that item can get its own box. The box is still alive here,
    // because WA_DeleteOnClose deletes it only later.
    connect(box, &QMessageBox::finished, this, [this, box, remove] {
        m_confirming = false;
        // Only the delete button confirms. Cancelling, pressing Escape or closing the box compares
        // unequal and counts as a refusal.
        m_model.resolveChecklistItemDeletion(box->clickedButton() == remove);
    });
    // Returns at once and leaves the box window-modal; the answer arrives through the finished
    // signal above.
    box->open();
}

void TaskDetailSectionContents::buildReference()
{
    auto* layout = tightColumn(m_reference, 0);
    m_link = detailTextField(QStringLiteral("E-mail, evento, mensagem ou documento"));
    // Reports the user's typing only, so the showText() call in refresh() is not sent back to the
    // model as an edit.
    connect(m_link, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.setSourceLink(text); });
    layout->addWidget(new AppLabeledField(QStringLiteral("Link"), std::nullopt, m_link));
}

void TaskDetailSectionContents::buildRepository()
{
    auto* layout = tightColumn(m_repository, 9);
    const QPointer<TaskDetailModel> model(&m_model);
    m_repositoryPicker = new TaskRepositoryPicker([model](const QString& id) {
        if (model)
            model->chooseRepository(id);
    });
    // The row is kept as well as the picker, since hiding the picker alone would leave its title
    // behind.
    m_repositoryPickerRow = fieldRow(QStringLiteral("Repositório"), m_repositoryPicker);
    layout->addWidget(m_repositoryPickerRow);
    m_repositoryHint = caption(QStringLiteral("Associe um repositório ao projeto"),
                               TextStyle::caption, SystemColor::secondaryLabel());
    layout->addWidget(m_repositoryHint);
    m_branch = detailTextField(QStringLiteral("Nome da branch"));
    m_pullRequest = detailTextField(QStringLiteral("URL"));
    m_commit = detailTextField(QStringLiteral("Hash"));
    connect(m_branch, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_model.setBranchName(t); });
    connect(m_pullRequest, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_model.setPullRequestURL(t); });
    connect(m_commit, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_model.setCommitHash(t); });
    layout->addWidget(new AppLabeledField(QStringLiteral("Branch"), std::nullopt, m_branch));
    layout->addWidget(
        new AppLabeledField(QStringLiteral("Pull request"), std::nullopt, m_pullRequest));
    layout->addWidget(new AppLabeledField(QStringLiteral("Commit"), std::nullopt, m_commit));
    auto* actions = detailLine(8);
    auto* open = new QPushButton(QStringLiteral("Abrir pull request"));
    open->setFlat(true);
    open->setCursor(Qt::PointingHandCursor);
    QPalette palette = open->palette();
    // The button has no parent yet, so the accent is resolved against the owner's appearance.
    palette.setColor(QPalette::ButtonText, BrandAccent::color().resolve(m_owner));
    open->setPalette(palette);
    connect(open, &QPushButton::clicked, this, [this] {
        // The link is asked for at the click and not captured when the button is built, so the
        // current one opens; with no link the click does nothing.
        if (const auto link = m_model.pullRequestLink())
            QDesktopServices::openUrl(*link);
    });
    m_openPullRequest = open;
    actions->addWidget(open);
    actions->addStretch(1);
    m_syncButton = new AppActionButton(
        QStringLiteral("Sincronizar"),
        {.systemImage = QStringLiteral("arrow.triangle.2.circlepath"),
         .disabledReason = QStringLiteral("A sincronização do repositório já está em andamento")},
        [this] { m_model.repositorySync().syncRepository(); });
    actions->addWidget(m_syncButton);
    layout->addLayout(actions);
    m_repositoryState = new QVBoxLayout;
    m_repositoryState->setSpacing(6);
    layout->addLayout(m_repositoryState);
}

void TaskDetailSectionContents::refreshRepository()
{
    IssueTask& task = m_model.task();
    const auto candidates = m_model.repositoryCandidates();
    // The picker row and the hint take turns: exactly one is meant to show, the hint when there
    // are no candidates to choose from.
    m_repositoryPickerRow->setVisible(!candidates.isEmpty());
    m_repositoryHint->setVisible(candidates.isEmpty());
    m_repositoryPicker->setSelection(TaskOrganizationChoices::selectedRepositoryID(task),
                                     candidates);
    // The three fields stay in place across refreshes. Where the model holds just what the field
    // shows, showText() does not touch it, and typing goes on undisturbed.
    showText(*m_branch, task.branchName());
    showText(*m_pullRequest, task.pullRequestURL());
    showText(*m_commit, task.commitHash());
    const bool isolated = m_model.repositorySync().isolated();
    // Two separate conditions: without a link the button is hidden, while with a link under
    // isolation it stays visible but disabled and its tooltip says why. Outside isolation the
    // empty string removes that tooltip.
    m_openPullRequest->setVisible(m_model.pullRequestLink().has_value());
    m_openPullRequest->setEnabled(!isolated);
    m_openPullRequest->setToolTip(
        isolated ? QStringLiteral("Links externos ficam isolados durante a automação.")
                 : QString());
    // Read once, so the button's text and its availability describe the same moment.
    const bool syncing = m_model.repositorySync().isSyncing();
    m_syncButton->setText(syncing ? QStringLiteral("Sincronizando...")
                                  : QStringLiteral("Sincronizar"));
    m_syncButton->setAvailability(
        !syncing, std::nullopt,
        QStringLiteral("A sincronização do repositório já está em andamento"));
    clear(*m_repositoryState);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_repositoryState);
    if (!task.pullRequestState().isEmpty() || !task.checksState().isEmpty() ||
        task.lastSyncedAt()) {
        auto* badges = detailLine(8);
        // Each badge depends on its own state, so either can appear without the other. A checks
        // state of "success" reads "Checks: success".
        if (!task.pullRequestState().isEmpty())
            badges->addWidget(
                new RepoBadge(TaskDetailTexts::pullRequestBadgeText(task.pullRequestState()),
                              RepoStatusStyle::prColor(task.pullRequestState())));
        if (!task.checksState().isEmpty())
            badges->addWidget(new RepoBadge(QStringLiteral("Checks: ") + task.checksState(),
                                            RepoStatusStyle::checksColor(task.checksState())));
        badges->addStretch(1);
        m_repositoryState->addLayout(badges);
    }
    // Stands outside the badge block, so a message also shows for a task that has no badges.
    if (const auto& message = m_model.repositorySync().syncMessage())
        m_repositoryState->addWidget(secondaryCaption(*message));
}

void TaskDetailSectionContents::buildActivity()
{
    auto* layout = tightColumn(m_activity, 10);
    // A segmented picker, whose tabs a screen reader hears as focused only while it has the
    // keyboard (a stock tab bar reports its current tab focused all the time).
    m_tabs = new DesignSystem::AppSegmentedTabs(
        QStringLiteral("Aba"),
        {{int(TaskDetailModel::DetailTab::comments), QStringLiteral("Comentários")},
         {int(TaskDetailModel::DetailTab::history), QStringLiteral("Histórico")}},
        int(TaskDetailModel::DetailTab::comments), 26);
    // The tab is stored in the model first because refreshActivity() reads it from there;
    // refreshing first would draw the old tab again.
    connect(m_tabs, &DesignSystem::AppSegmentedTabs::selectionChanged, this,
            [this](const QVariant& selection) {
                m_model.setDetailTab(TaskDetailModel::DetailTab(selection.toInt()));
                refreshActivity();
            });
    layout->addWidget(m_tabs);
    auto* entry = new QWidget;
    auto* entryLine = detailLine(8);
    entry->setLayout(entryLine);
    m_comment = new QPlainTextEdit;
    m_comment->setPlaceholderText(m_model.assistant().commentPlaceholder());
    // Tab moves on to the next control instead of typing a tab character, so keyboard users are
    // not held in the field.
    m_comment->setTabChangesFocus(true);
    m_comment->setAccessibleName(QStringLiteral("Novo comentário"));
    // Room for two lines of text plus 14 pixels: with a line spacing of 17 the height is 48.
    m_comment->setFixedHeight(QFontMetrics(m_comment->font()).lineSpacing() * 2 + 14);
    // QPlainTextEdit has no signal for user edits alone: textChanged also fires when code sets the
    // text, which is why showText() blocks signals. The handler uses m_sendComment, which is
    // assigned further down, so nothing in between may change the text.
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] {
        m_model.setNewComment(m_comment->toPlainText());
        AppIconButtonOptions send = m_sendComment->options();
        send.isEnabled = m_model.canAddComment();
        m_sendComment->setOptions(send);
    });
    AppIconButtonOptions send;
    // The field starts empty, so there is nothing to send until the handler above enables the
    // button.
    send.isEnabled = false;
    send.glyphSize = 12;
    send.disabledReason = QStringLiteral("Escreva um comentário para enviar");
    m_sendComment =
        new AppIconButton(QStringLiteral("Enviar comentário"), QStringLiteral("paperplane.fill"),
                          send, [this] { m_model.addCommentFromField(); });
    entryLine->addWidget(m_comment, 1);
    entryLine->addWidget(m_sendComment, 0, Qt::AlignBottom);
    // refreshActivity() finds the entry by this name and uses the result without a null check, so
    // the two strings must change together.
    entry->setObjectName(QStringLiteral("commentEntry"));
    layout->addWidget(entry);
    m_activityRows = new QVBoxLayout;
    m_activityRows->setSpacing(6);
    layout->addLayout(m_activityRows);
}

void TaskDetailSectionContents::refreshActivity()
{
    const bool history = m_model.detailTab() == TaskDetailModel::DetailTab::history;
    {
        // selectionChanged leads back into refreshActivity(), so it is silenced while the model's
        // tab is put into the control. The inner braces end the silence straight afterwards.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setSelection(int(m_model.detailTab()));
    }
    // Hiding the entry on the history tab does not discard a half-written comment: the text stays
    // in the field and in the model.
    m_activity->findChild<QWidget*>(QStringLiteral("commentEntry"))->setVisible(!history);
    showText(*m_comment, m_model.newComment());
    clear(*m_activityRows);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_activityRows);
    if (history) {
        // Rows are nested layouts rather than widgets; clear() goes down into them, so their
        // labels disappear with them at the next refresh.
        for (const auto& row : m_model.historyRows()) {
            auto* line = detailLine(8);
            line->addWidget(new SymbolLabel(row.symbol, SystemColor::secondaryLabel(), 12), 0,
                            Qt::AlignTop);
            auto* text = new QVBoxLayout;
            text->setSpacing(1);
            text->addWidget(caption(row.detail, TextStyle::callout, SystemColor::primaryLabel()));
            text->addWidget(actorLine(row.actor, row.date, true));
            line->addLayout(text, 1);
            m_activityRows->addLayout(line);
        }
        // History ends here; the assistant's lines and the comments below belong to the other tab.
        return;
    }
    if (m_model.assistant().isThinking()) {
        auto* thinking = detailLine(6);
        thinking->addWidget(new SymbolLabel(QStringLiteral("sparkles"), BrandColor::glory(), 12));
        thinking->addWidget(secondaryCaption(QStringLiteral("IA pensando...")), 1);
        m_activityRows->addLayout(thinking);
    }
    m_activityRows->addWidget(secondaryCaption(m_model.assistant().statusLine()));
    // Asked for again at each refresh of this tab, so the field follows the assistant when its
    // prompt changes.
    m_comment->setPlaceholderText(m_model.assistant().commentPlaceholder());
    const auto comments = m_model.taskComments();
    if (comments.isEmpty())
        m_activityRows->addWidget(secondaryCaption(QStringLiteral("Sem comentários ainda.")));
    for (TaskComment* comment : comments) {
        auto* block = new QVBoxLayout;
        block->setSpacing(3);
        block->setContentsMargins(0, 2, 0, 2);
        // The stored author value is turned into an actor first, which decides the symbol, label
        // and tint of the line.
        block->addWidget(actorLine(TaskDetailTexts::actorOf(comment->authorRawValue()),
                                   comment->createdAt(), false));
        block->addWidget(caption(comment->text(), TextStyle::callout, SystemColor::primaryLabel()));
        m_activityRows->addLayout(block);
    }
}
