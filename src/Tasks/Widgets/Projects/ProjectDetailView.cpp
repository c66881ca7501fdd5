/*
 * Shows one project as a scrolling column of sections and keeps it in step with the page model.
 * The constructor builds the sections once; user input goes to the page, and the page's changed
 * signal leads back to refresh, which writes the page's state into the widgets. Subproject cards
 * are kept from one refresh to the next, while repository and task rows are built anew. A deletion
 * takes two steps: the page holds it as pending, then refresh opens a dialog whose answer confirms
 * or dismisses it.
 */
#include "Tasks/Widgets/Projects/ProjectDetailView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/PriorityBadge.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Layout/AppSectionSurfaces.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectRepositoryDisplayName.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/List/TaskRowContent.h"
#include "Tasks/Projects/ProjectDetailPageModel.h"
#include "Tasks/Projects/SubprojectEditorModel.h"
#include "Tasks/Widgets/Detail/DetailWidgetParts.h"
#include "Tasks/Widgets/Projects/GrowingTextEdit.h"
#include "Tasks/Widgets/Projects/ProjectColorPicker.h"
#include "Tasks/Widgets/Projects/ProjectFormFields.h"
#include "Tasks/Widgets/Projects/SubprojectEditorCard.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>

using namespace DesignSystem;
using Page = ProjectDetailPageModel;

namespace {

QWidget* section(const QString& title, const QString& symbol, QWidget* content)
{
    return new AppDetailSidebarSection(title, symbol, false, content);
}

QLabel* secondaryText(const QString& text)
{
    auto* label = new TintedLabel(text, textFont(TextStyle::body), SystemColor::secondaryLabel());
    label->setWordWrap(true);
    return label;
}

// Gives the row buttons one 28-point hit target whatever their glyph size, so the smaller chevrons
// are as easy to hit as the trash symbol.
AppIconButtonOptions rowButton(qreal glyph, bool enabled)
{
    AppIconButtonOptions options;
    options.hitTarget = 28;
    options.glyphSize = glyph;
    options.isEnabled = enabled;
    return options;
}

// The creation form's ground: the shown project's colour, faint, in a rounded rectangle.
class TintedPanel final : public QWidget {
public:
    // Holds the project by reference and reads its colour at each paint, so a new colour needs
    // just an update() call. The project must live as long as the panel is painted.
    TintedPanel(const Project& project, QWidget* parent = nullptr)
        : QWidget(parent), m_project(project)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = ProjectPalette::color(m_project.colorName()).resolve(this);
        fill.setAlphaF(0.08);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 9, 9);
        painter.fillPath(shape, fill);
    }

private:
    const Project& m_project;
};

} // namespace

// The section builders create the widgets that refresh fills in without null checks, so all of
// them run before the signal is connected and refresh is first called.
ProjectDetailView::ProjectDetailView(ProjectDetailPageModel& page, QWidget* parent)
    : QWidget(parent), m_page(page)
{
    setAccessibleName(QStringLiteral("Projeto ") + page.project().name());
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(projectSection());
    column->addWidget(subprojectSection());
    column->addWidget(repositorySection());
    column->addWidget(summarySection());
    column->addWidget(taskSection());
    column->addStretch();
    // The scroll area would otherwise press the sections down to their least heights.
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    // With no horizontal scrolling, content wider than the column would be cut off; this is why
    // long texts in the rows below get an Ignored horizontal size policy.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    connect(&m_page, &ProjectDetailPageModel::changed, this, &ProjectDetailView::refresh);
    refresh();
}

QMessageBox* ProjectDetailView::confirmation() const
{
    return m_confirmation;
}

// The fields' last focus-out reaches the page, but no redraw reaches this view any more.
ProjectDetailView::~ProjectDetailView()
{
    // Cut first, so that a change the page announces during the rest of the teardown cannot call
    // refresh on a view that is partly destroyed.
    disconnect(&m_page, nullptr, this, nullptr);
    for (SubprojectEditorCard* card : std::as_const(m_cards))
        card->release();
    // The dialog is a child of this view and is deleted by the QWidget base after this body has
    // run. Without the disconnect, a late finished signal could run the handler, which uses
    // members of this class.
    if (m_confirmation)
        m_confirmation->disconnect(this);
}

QWidget* ProjectDetailView::projectSection()
{
    auto* fields = new QWidget;
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_name = ProjectFormFields::lineEdit(QStringLiteral("Nome"), m_page.nameFieldText());
    // Typing changes only the draft of the name; the commit comes with Return or when the field
    // loses focus. The description and the colour, in contrast, go to the page with each edit.
    connect(m_name, &QLineEdit::textEdited, &m_page, &Page::setProjectNameDraft);
    ProjectFormFields::commitOnReturnAndFocusLoss(m_name, [this] { m_page.commitProjectName(); });
    column->addWidget(ProjectFormFields::labeled(QStringLiteral("Nome"), m_name));
    m_nameMessage = ProjectFormFields::messageLabel();
    column->addWidget(m_nameMessage);
    m_detail = new GrowingTextEdit(QStringLiteral("Descrição"), 3, 8);
    // Filled through the quiet setter, as in refresh, so loading the stored description does not
    // come back to the page as an edit.
    m_detail->setTextQuietly(m_page.project().detail());
    connect(m_detail, &GrowingTextEdit::edited, &m_page, &Page::setDetail);
    column->addWidget(ProjectFormFields::labeled(QStringLiteral("Descrição"),
                                                 ProjectFormFields::onFieldGround(m_detail)));
    m_colors = new ProjectColorPicker(m_page.project().colorName());
    connect(m_colors, &ProjectColorPicker::selectionChanged, &m_page, &Page::setColorName);
    column->addWidget(m_colors);
    return section(QStringLiteral("Projeto"), QStringLiteral("folder"), fields);
}

// The header carries the number of direct subprojects on its trailing side.
QWidget* ProjectDetailView::subprojectSection()
{
    auto* fields = new QWidget;
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_noSubprojects = secondaryText(QStringLiteral("Nenhum subprojeto neste projeto."));
    column->addWidget(m_noSubprojects);
    // The cards get a layout of their own, so a card's index there can match its subproject's
    // index in the page's list, whatever else the section holds.
    m_cardColumn = new QVBoxLayout;
    m_cardColumn->setSpacing(10);
    column->addLayout(m_cardColumn);
    m_addSubproject = new AppActionButton(
        QStringLiteral("Adicionar subprojeto"),
        {.systemImage = QStringLiteral("plus"), .variant = AppActionButtonVariant::quiet},
        [this] { m_page.beginSubprojectCreation(); });
    column->addWidget(m_addSubproject, 0, Qt::AlignLeft);
    // The form is built once and stays in the layout; refresh shows either it or the add button,
    // depending on whether the page is creating a subproject.
    m_subprojectForm = subprojectForm();
    column->addWidget(m_subprojectForm);

    auto* holder = new QWidget;
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    // The section and the count share grid cell 0, 0. The count is added second and aligned to the
    // top right, so it lies over the section's header line, moved in by 14 points from the top and
    // the right edge.
    grid->addWidget(section(QStringLiteral("Subprojetos"), QStringLiteral("folder"), fields), 0, 0);
    m_subprojectCount =
        new TintedLabel(QString(), monospacedFont(textStyleSize(TextStyle::body), QFont::Normal),
                        SystemColor::secondaryLabel());
    m_subprojectCount->setContentsMargins(0, 14, 14, 0);
    grid->addWidget(m_subprojectCount, 0, 0, Qt::AlignTop | Qt::AlignRight);
    return holder;
}

QWidget* ProjectDetailView::subprojectForm()
{
    auto* form = new TintedPanel(m_page.project());
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    m_subprojectName = ProjectFormFields::lineEdit(QStringLiteral("Nome do subprojeto"), {});
    connect(m_subprojectName, &QLineEdit::textEdited, &m_page, &Page::setNewSubprojectName);
    column->addWidget(m_subprojectName);
    // The menu is given its values here and again in each refresh. A choice goes to the page by
    // its id and is not stored in this view.
    m_subprojectColor =
        new AppTaskFieldMenu(ProjectFormFields::subprojectColorMenu(m_page.newSubprojectColor()),
                             [this](const QString& id) { m_page.setNewSubprojectColor(id); });
    column->addWidget(m_subprojectColor);
    m_subprojectURL =
        ProjectFormFields::lineEdit(QStringLiteral("URL inicial do repositório (opcional)"), {});
    connect(m_subprojectURL, &QLineEdit::textEdited, &m_page, &Page::setNewSubprojectRepositoryURL);
    column->addWidget(m_subprojectURL);
    auto* row = new QHBoxLayout;
    row->addWidget(new AppActionButton(QStringLiteral("Cancelar"),
                                       {.variant = AppActionButtonVariant::quiet},
                                       [this] { m_page.cancelSubprojectCreation(); }));
    row->addStretch();
    // Starts disabled; refresh then asks the page's canCreateSubproject each time, so the rule for
    // a complete form stays in the page.
    m_createSubproject = new AppActionButton(QStringLiteral("Criar subprojeto"),
                                             {.systemImage = QStringLiteral("plus"),
                                              .variant = AppActionButtonVariant::primary,
                                              .isEnabled = false},
                                             [this] { m_page.createSubproject(); });
    row->addWidget(m_createSubproject);
    column->addLayout(row);
    return form;
}

QWidget* ProjectDetailView::repositorySection()
{
    auto* fields = new QWidget;
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_noRepositories = secondaryText(QStringLiteral("Nenhum repositório associado diretamente."));
    column->addWidget(m_noRepositories);
    // Repository rows sit in a nested layout, so refreshRepositories can clear them without
    // touching the two input fields and the add button below.
    m_repositoryRows = new QVBoxLayout;
    m_repositoryRows->setSpacing(8);
    column->addLayout(m_repositoryRows);
    m_repositoryName = ProjectFormFields::lineEdit(QStringLiteral("Nome (opcional)"), {});
    connect(m_repositoryName, &QLineEdit::textEdited, &m_page, &Page::setNewRepositoryName);
    column->addWidget(m_repositoryName);
    m_repositoryURL = ProjectFormFields::lineEdit(QStringLiteral("URL do repositório"), {});
    connect(m_repositoryURL, &QLineEdit::textEdited, &m_page, &Page::setNewRepositoryURL);
    column->addWidget(m_repositoryURL);
    m_addRepository = new AppActionButton(QStringLiteral("Adicionar repositório"),
                                          {.systemImage = QStringLiteral("plus"),
                                           .isEnabled = false,
                                           .disabledReason = Page::repositoryURLMissingReason},
                                          [this] { m_page.addRepository(); });
    column->addWidget(m_addRepository, 0, Qt::AlignLeft);
    // One label serves the page's structureMessage; refresh hides it while there is none, so it
    // leaves no empty line.
    m_structureMessage = ProjectFormFields::messageLabel();
    column->addWidget(m_structureMessage);
    return section(QStringLiteral("Repositórios"), QStringLiteral("link"), fields);
}

QWidget* ProjectDetailView::summarySection()
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(8);
    const QString titles[] = {QStringLiteral("Tarefas abertas"),
                              QStringLiteral("Tarefas concluídas"),
                              QStringLiteral("Tempo realizado")};
    // Pointers to the three label members, in the order of the titles, let the loop create each
    // label and store it in its member. A new row needs an entry in both arrays and a higher loop
    // bound.
    QLabel** values[] = {&m_openCount, &m_completedCount, &m_trackedTime};
    for (int row = 0; row < 3; ++row) {
        auto* title = new QLabel(titles[row]);
        grid->addWidget(title, row, 0);
        *values[row] = new TintedLabel(
            QString(), monospacedFont(textStyleSize(TextStyle::body), QFont::Normal),
            SystemColor::secondaryLabel());
        // Makes the title the label of its value, so the two are linked for assistive
        // technologies; the value's own text would be a bare number or duration.
        title->setBuddy(*values[row]);
        (*values[row])->setAccessibleName(titles[row]);
        grid->addWidget(*values[row], row, 1, Qt::AlignRight);
    }
    return section(QStringLiteral("Resumo"), QStringLiteral("chart.bar.xaxis"), fields);
}

QWidget* ProjectDetailView::taskSection()
{
    auto* fields = new QWidget;
    m_taskRows = new QVBoxLayout(fields);
    m_taskRows->setContentsMargins(0, 0, 0, 0);
    m_taskRows->setSpacing(8);
    return section(QStringLiteral("Tarefas"), QStringLiteral("checklist"), fields);
}

// Brings every section in line with the page and can be run at any time after construction. It
// writes to the widgets through setters that report no user edit, so the line edits and the
// description do not send their text back to the page.
void ProjectDetailView::refresh()
{
    const Project& project = m_page.project();
    // A deleted project has nothing left to show, so the widgets keep their last content and
    // neither the lists nor the dialog are touched.
    if (project.isDeleted())
        return;
    setAccessibleName(QStringLiteral("Projeto ") + project.name());
    // The comparison matters while the user types: setText moves the cursor to the end and clears
    // the undo history even when the text is the same. The other line edits are guarded in the
    // same way.
    if (m_name->text() != m_page.nameFieldText())
        m_name->setText(m_page.nameFieldText());
    m_nameMessage->setText(m_page.projectNameMessage().value_or(QString()));
    m_nameMessage->setVisible(m_page.projectNameMessage().has_value());
    m_detail->setTextQuietly(project.detail());
    m_colors->setSelection(project.colorName());

    // Runs before the visibility lines because the note about missing subprojects depends on
    // m_cards being up to date.
    refreshCards();
    const bool creating = m_page.isCreatingSubproject();
    // The note is hidden during creation too: with no cards and the form open, the form alone is
    // shown.
    m_noSubprojects->setVisible(m_cards.isEmpty() && !creating);
    m_addSubproject->setVisible(!creating);
    m_subprojectForm->setVisible(creating);
    if (m_subprojectName->text() != m_page.newSubprojectName())
        m_subprojectName->setText(m_page.newSubprojectName());
    if (m_subprojectURL->text() != m_page.newSubprojectRepositoryURL())
        m_subprojectURL->setText(m_page.newSubprojectRepositoryURL());
    m_subprojectColor->setValues(
        ProjectFormFields::subprojectColorMenu(m_page.newSubprojectColor()));
    m_createSubproject->setAvailability(m_page.canCreateSubproject());
    // The panel reads the project's colour when it paints, so it needs a repaint to follow a
    // colour change.
    m_subprojectForm->update();

    refreshRepositories();
    if (m_repositoryName->text() != m_page.newRepositoryName())
        m_repositoryName->setText(m_page.newRepositoryName());
    if (m_repositoryURL->text() != m_page.newRepositoryURL())
        m_repositoryURL->setText(m_page.newRepositoryURL());
    m_addRepository->setAvailability(m_page.canAddRepository(), std::nullopt,
                                     Page::repositoryURLMissingReason);
    m_structureMessage->setText(m_page.structureMessage().value_or(QString()));
    m_structureMessage->setVisible(m_page.structureMessage().has_value());

    const Page::Summary summary = m_page.summary();
    m_openCount->setText(QString::number(summary.openCount));
    m_completedCount->setText(QString::number(summary.completedCount));
    m_trackedTime->setText(summary.trackedTime);
    refreshTasks();
    // Comes last, after the lists show the current state. The check on m_confirmation keeps a
    // refresh that happens while a dialog is open from putting a second one over it.
    if ((m_page.taskPendingDeletion() || m_page.repositoryPendingDeletion() ||
         m_page.subprojectPendingDeletion()) &&
        !m_confirmation)
        presentConfirmation();
}

// Cards are kept while their subproject stays a direct child, so a name being typed survives.
void ProjectDetailView::refreshCards()
{
    const QList<Project*> children = m_page.directSubprojects();
    m_subprojectCount->setText(QString::number(children.size()));
    m_subprojectCount->setAccessibleName(QStringLiteral("Subprojetos: ") +
                                         QString::number(children.size()));
    // Erasing returns the next valid iterator, so the loop advances by hand only for cards that
    // stay. The key is only compared by address here and never dereferenced, as its project may
    // already be gone.
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        if (children.contains(it.key())) {
            ++it;
            continue;
        }
        it.value()->release();
        it.value()->hide();
        // Deletion waits for the event loop, so a card whose own signal led to this refresh is not
        // destroyed while its code is still running. Hiding it first takes it off the screen at
        // once.
        it.value()->deleteLater();
        it = m_cards.erase(it);
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_cardColumn);
    for (int index = 0; index < children.size(); ++index) {
        Project* child = children[index];
        // Looking up a missing child inserts a null entry, and the reference lets the new card be
        // stored straight into it. An existing card is reused with its fields and focus.
        SubprojectEditorCard*& card = m_cards[child];
        if (!card)
            card = new SubprojectEditorCard(m_page.card(*child));
        // Moves just the cards that are out of place. Going from A, B, C to C, A, B, card C is
        // found at 2 and put at 0; A and B are then already at 1 and 2. A new card has index -1
        // and is inserted, and a card still waiting for deletion is pushed behind the live ones.
        if (m_cardColumn->indexOf(card) != index) {
            m_cardColumn->removeWidget(card);
            m_cardColumn->insertWidget(index, card);
        }
        card->refresh();
    }
}

// The rows hold no input of the user's, so they are thrown away and rebuilt rather than matched
// with the repositories as the cards are with the subprojects.
void ProjectDetailView::refreshRepositories()
{
    DetailWidgetParts::clear(*m_repositoryRows);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_repositoryRows);
    const QList<ProjectRepository*> owned = m_page.ownedRepositories();
    m_noRepositories->setVisible(owned.isEmpty());
    for (int index = 0; index < owned.size(); ++index) {
        ProjectRepository* repository = owned[index];
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(8);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new TintedLabel(displayName(*repository),
                                         textFont(TextStyle::callout, QFont::Medium),
                                         SystemColor::primaryLabel()));
        auto* url = new TintedLabel(repository->remoteURL(), textFont(TextStyle::caption),
                                    SystemColor::secondaryLabel());
        url->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Ignored lets the label become narrower than its text, so a long URL cannot force the row
        // wider than the column.
        url->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        texts->addWidget(url);
        line->addLayout(texts, 1);
        // The first row cannot move up and the last cannot move down. With two repositories, index
        // 0 has only the down button enabled, and index 1 only the up button, since 1 + 1 < 2 is
        // false. A single repository has both disabled.
        line->addWidget(
            new AppIconButton(QStringLiteral("Mover repositório para cima"),
                              QStringLiteral("chevron.up"), rowButton(11, index > 0),
                              [this, repository] { m_page.moveRepository(repository, -1); }));
        line->addWidget(new AppIconButton(
            QStringLiteral("Mover repositório para baixo"), QStringLiteral("chevron.down"),
            rowButton(11, index + 1 < owned.size()),
            [this, repository] { m_page.moveRepository(repository, 1); }));
        // Only asks for the removal; the repository stays until the dialog opened by
        // presentConfirmation is answered.
        line->addWidget(new AppIconButton(
            QStringLiteral("Remover repositório"), QStringLiteral("trash"), rowButton(12, true),
            [this, repository] { m_page.requestRepositoryRemoval(repository); }));
        m_repositoryRows->addWidget(row);
    }
}

// Rebuilds the rows in the order the page sorts them. An empty list gets a note in the same
// layout, which the next call clears along with the rows.
void ProjectDetailView::refreshTasks()
{
    DetailWidgetParts::clear(*m_taskRows);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_taskRows);
    const QList<IssueTask*> tasks = m_page.sortedTasks();
    if (tasks.isEmpty()) {
        m_taskRows->addWidget(secondaryText(QStringLiteral("Sem tarefas neste projeto")));
        return;
    }
    for (IssueTask* task : tasks) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        // Completion is shown twice, by the filled symbol in the success colour and by the
        // struck-out title, so it does not depend on colour alone.
        const bool done = task->isCompleted();
        line->addWidget(new SymbolLabel(
            done ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
            done ? SemanticColor::success() : SystemColor::secondaryLabel(), 14));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = new QLabel(task->title());
        QFont font = title->font();
        font.setStrikeOut(done);
        title->setFont(font);
        // A long title wraps rather than running under the badge.
        title->setWordWrap(true);
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        texts->addWidget(title);
        // The path line is added just for tasks that have one, so the others take no extra height.
        if (const QString path = m_page.taskPath(*task); !path.isEmpty()) {
            auto* pathLabel =
                new TintedLabel(path, textFont(TextStyle::caption), SystemColor::secondaryLabel());
            pathLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            texts->addWidget(pathLabel);
        }
        line->addLayout(texts, 1);
        line->addWidget(new PriorityBadge(TaskRowContent::priorityLevel(task->priority()), false));
        AppIconButtonOptions remove = rowButton(12, true);
        remove.foreground = SystemColor::secondaryLabel();
        auto* button =
            new AppIconButton(QStringLiteral("Excluir tarefa"), QStringLiteral("trash"), remove,
                              [this, task] { m_page.requestTaskDeletion(task); });
        // Puts the task's title in the name, because a screen reader would otherwise announce the
        // same words for the button of every row.
        button->setAccessibleName(QStringLiteral("Excluir ") + task->title());
        line->addWidget(button);
        m_taskRows->addWidget(row);
    }
}

// One dialog at a time, window-modal; closing it in any way clears what it waited on.
void ProjectDetailView::presentConfirmation()
{
    QString title;
    QString message;
    QString action;
    std::function<void()> confirmAction;
    // Tasks come before repositories, and repositories before subprojects. The last branch does
    // not check anything, so the caller must make sure that at least one deletion is pending, as
    // refresh does.
    if (IssueTask* task = m_page.taskPendingDeletion()) {
        title = QStringLiteral("Excluir tarefa?");
        message = task->title();
        action = QStringLiteral("Excluir");
        // The callback carries no task: the page itself knows which one is pending. The other two
        // branches work the same way.
        confirmAction = [this] { m_page.confirmTaskDeletion(); };
    } else if (m_page.repositoryPendingDeletion()) {
        title = QStringLiteral("Remover repositório?");
        message = m_page.repositoryRemovalMessage();
        action = QStringLiteral("Remover repositório");
        confirmAction = [this] { m_page.confirmRepositoryRemoval(); };
    } else {
        title = QStringLiteral("Excluir subprojeto?");
        message = m_page.subprojectDeletionMessage();
        action = QStringLiteral("Excluir subprojeto");
        confirmAction = [this] { m_page.confirmSubprojectDeletion(); };
    }
    m_confirmation =
        new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::NoButton, this);
    // The dialog deletes itself once closed, so each confirmation gets a new one with its own
    // texts and buttons.
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation->setInformativeText(message);
    QPushButton* confirm = m_confirmation->addButton(action, QMessageBox::DestructiveRole);
    m_confirmation->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    // Anything but a click on the confirm button counts as a refusal, including Escape, which
    // QMessageBox maps to the single reject button. The callback is captured by value because this
    // method has returned by the time the user answers.
    connect(m_confirmation, &QMessageBox::finished, this, [this, confirm, confirmAction] {
        if (m_confirmation && m_confirmation->clickedButton() == confirm)
            confirmAction();
        else
            m_page.dismissConfirmation();
    });
    // open() returns at once and blocks input to the parent window only, so the answer arrives
    // through finished and no nested event loop runs inside refresh.
    m_confirmation->open();
}
