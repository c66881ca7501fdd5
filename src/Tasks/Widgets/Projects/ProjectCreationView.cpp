/*
 * Builds the form for a new project and ties its fields to the form model, which holds the draft
 * and decides whether it can be saved. Each edit goes to the model, whose changed signal calls
 * refresh to update the save button and the colour. Saving and cancelling are calls on the model
 * alone; this view neither closes itself nor clears its fields.
 */
#include "Tasks/Widgets/Projects/ProjectCreationView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Layout/AppSectionSurfaces.h"
#include "Tasks/Projects/ProjectCreationFormModel.h"
#include "Tasks/Widgets/Projects/GrowingTextEdit.h"
#include "Tasks/Widgets/Projects/ProjectColorPicker.h"
#include "Tasks/Widgets/Projects/ProjectFormFields.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

// Keeps a reference to the form, which the button callbacks also use, so the form has to outlive
// the view.
ProjectCreationView::ProjectCreationView(ProjectCreationFormModel& form, QWidget* parent)
    : QWidget(parent), m_form(form)
{
    setAccessibleName(ProjectCreationFormModel::accessibleName);
    const ProjectCreationDraft& draft = form.draft();
    auto* fields = new QWidget;
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_name = ProjectFormFields::lineEdit(QStringLiteral("Nome"), draft.name);
    m_detail = new GrowingTextEdit(QStringLiteral("Descrição"), 3, 8);
    m_colors = new ProjectColorPicker(draft.colorName);
    m_repository = ProjectFormFields::lineEdit(QStringLiteral("Primeiro repositório (opcional)"),
                                               draft.repositoryURL);
    column->addWidget(ProjectFormFields::labeled(QStringLiteral("Nome"), m_name));
    column->addWidget(ProjectFormFields::labeled(QStringLiteral("Descrição"),
                                                 ProjectFormFields::onFieldGround(m_detail)));
    column->addWidget(m_colors);
    column->addWidget(ProjectFormFields::labeled(QStringLiteral("Primeiro repositório (opcional)"),
                                                 m_repository));

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new DesignSystem::AppActionButton(QStringLiteral("Cancelar"), {},
                                                     [this] { m_form.cancel(); }));
    row->addStretch();
    // Starts disabled; the refresh call at the end of the constructor replaces this with the state
    // the draft really has.
    m_save = new DesignSystem::AppActionButton(
        ProjectCreationFormModel::saveTitle,
        {.variant = DesignSystem::AppActionButtonVariant::primary,
         .isEnabled = false,
         .disabledReason = ProjectCreationFormModel::saveDisabledReason},
        [this] { m_form.save(); });
    row->addWidget(m_save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(new DesignSystem::AppDetailSidebarSection(
        ProjectCreationFormModel::sectionTitle, QStringLiteral("folder"), false, fields));
    layout->addWidget(buttons);
    layout->addStretch();

    // QLineEdit emits textEdited for the user's changes but not for setText, so text set by code
    // is not sent to the model as an edit.
    connect(m_name, &QLineEdit::textEdited, &m_form, &ProjectCreationFormModel::setName);
    connect(m_detail, &GrowingTextEdit::edited, &m_form, &ProjectCreationFormModel::setDetail);
    connect(m_colors, &ProjectColorPicker::selectionChanged, &m_form,
            &ProjectCreationFormModel::setColorName);
    connect(m_repository, &QLineEdit::textEdited, &m_form,
            &ProjectCreationFormModel::setRepositoryURL);
    // Connected once all the widgets exist, because refresh uses m_save and m_colors without
    // checking them.
    connect(&m_form, &ProjectCreationFormModel::changed, this, &ProjectCreationView::refresh);
    refresh();
}

// Leaves the text fields alone, so the cursor stays where the user is typing. Writing the colour
// back cannot loop, since the picker's setSelection emits no signal.
void ProjectCreationView::refresh()
{
    m_save->setAvailability(m_form.canSave(), std::nullopt,
                            ProjectCreationFormModel::saveDisabledReason);
    m_colors->setSelection(m_form.draft().colorName);
}

// Typing starts in the name field.
void ProjectCreationView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_name->setFocus(Qt::OtherFocusReason);
}
