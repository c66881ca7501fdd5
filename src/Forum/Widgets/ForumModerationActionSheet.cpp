/*
 * Ties three parties together: the form object holds the command, reason and progress, the model
 * holds the case's context, and the widgets display both. Edits go into the form, and refresh
 * carries the state of form and model back to the widgets. Applying runs from applyClicked,
 * through a confirmation if the form asks for one, to perform, which hands the request to the
 * supplied action and reports the result to the form. The model is held by reference and must
 * outlive the sheet.
 */
#include "Forum/Widgets/ForumModerationActionSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "Forum/ForumModerationLabels.h"
#include "Forum/ForumPresentationModel.h"
#include "Forum/Widgets/ForumModerationContextPanel.h"
#include "Forum/Widgets/ForumProblemLine.h"
#include "Forum/Widgets/ForumTextCounterLabel.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

using namespace DesignSystem;

// The context panel's callback reads the case id from m_form when it runs, not when the panel is
// built, and asks the model to load the context again.
ForumModerationActionSheet::ForumModerationActionSheet(ForumPresentationModel& model,
                                                       const ForumModerationCase& moderationCase,
                                                       Apply apply, QWidget* parent)
    : ForumSheet(QStringLiteral("Registrar ação de moderação"), parent), m_model(model),
      m_form(moderationCase), m_applyAction(std::move(apply)),
      m_context(new ForumModerationContextPanel(
          moderationCase,
          [this] { m_model.loadModerationContext(m_form.moderationCase().report.id); })),
      m_command(new QComboBox), m_reason(new QPlainTextEdit), m_counter(new ForumTextCounterLabel),
      m_problem(new ForumProblemLine)
{
    setMinimumSize(560, 500);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(forumText(QStringLiteral("Registrar ação de moderação"), TextStyle::title2,
                                SystemColor::primaryLabel(), QFont::Bold));
    auto* target = forumText(moderationCase.targetTitle, TextStyle::headline,
                             SystemColor::primaryLabel(), QFont::DemiBold);
    // Room for two lines of the title: with a line spacing of 18 the limit is 38 pixels.
    target->setMaximumHeight(target->fontMetrics().lineSpacing() * 2 + 2);
    column->addWidget(target);
    column->addWidget(m_context);

    m_command->setAccessibleName(QStringLiteral("Ação"));
    // The first item added becomes current before the signal below is connected, so filling the
    // list does not call setCommand. The command travels as the item's data, which leaves labels
    // and order free to change.
    for (const ForumModerationCommand command : m_form.availableCommands())
        m_command->addItem(ForumLabels::command(command), int(command));
    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(forumText(QStringLiteral("Ação"), TextStyle::body));
    commandRow->addWidget(m_command, 1);
    column->addLayout(commandRow);

    m_reason->setPlaceholderText(QStringLiteral("Justificativa obrigatória"));
    m_reason->setAccessibleName(QStringLiteral("Justificativa obrigatória"));
    // Tab moves on to the next control instead of being typed into the text, so the buttons stay
    // reachable from the keyboard.
    m_reason->setTabChangesFocus(true);
    // The field grows from two to five lines, plus 14 pixels: between 50 and 104 for a line
    // spacing of 18.
    const int line = m_reason->fontMetrics().lineSpacing();
    m_reason->setMinimumHeight(line * 2 + 14);
    m_reason->setMaximumHeight(line * 5 + 14);
    column->addWidget(m_reason);
    m_counter->setAlignment(Qt::AlignRight);
    column->addWidget(m_counter);
    column->addWidget(forumText(
        QStringLiteral(
            "A justificativa e a pessoa moderadora ficam registradas no histórico. O app não exibe identificadores internos."),
        TextStyle::caption, SystemColor::secondaryLabel()));
    column->addWidget(m_problem);
    m_apply = addButtons(column, QStringLiteral("Aplicar ação"), [this] { applyClicked(); });
    column->addStretch();

    QScrollArea* scroll = clearScrollArea(page, ScrollDirections::vertical);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The form's fields and buttons take Tab themselves and the area scrolls to them.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // As tall as the form with a loaded context asks for, within a laptop's screen.
    resize(620, std::clamp(page->sizeHint().height() + 160, 500, 860));

    connect(m_command, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_form.setCommand(ForumModerationCommand(m_command->itemData(index).toInt()));
    });
    // The form gets the new text first, because refresh reads the counter, the message and the
    // reason for disabling from it.
    connect(m_reason, &QPlainTextEdit::textChanged, this, [this] {
        m_form.setReason(m_reason->toPlainText());
        refresh();
    });
    connect(&m_model, &ForumPresentationModel::changed, this, &ForumModerationActionSheet::refresh);
    // Leaving by any means drops the context, and a reply still on its way.
    connect(this, &QDialog::finished, &m_model, &ForumPresentationModel::resetModerationContext);
    // Puts the initial state into the widgets before the sheet is shown.
    refresh();
}

// Null before a question is asked and again once its box has closed and been deleted.
QMessageBox* ForumModerationActionSheet::confirmation() const
{
    return m_confirmation;
}

void ForumModerationActionSheet::showEvent(QShowEvent* event)
{
    ForumSheet::showEvent(event);
    // Show events can come more than once, for instance after the window was minimised; the flag
    // keeps later ones from loading the context again.
    if (m_hasLoaded)
        return;
    m_hasLoaded = true;
    m_model.loadModerationContext(m_form.moderationCase().report.id);
}

// Carries state one way, from form and model to the widgets. It does not write to the command list
// or the text field, so calling it from their handlers or the model's signal starts no loop.
void ForumModerationActionSheet::refresh()
{
    m_context->show(m_model.moderationContext(), m_model.moderationContextPhase());
    m_counter->show(m_form.counter());
    m_problem->say(m_form.errorMessage());
    refreshMain(m_form.disabledReason(m_model.moderationContextPhase()), m_form.isApplying());
}

void ForumModerationActionSheet::applyClicked()
{
    if (!m_form.needsConfirmation())
        return perform();
    // The box opens without blocking, so this method returns before there is an answer. Being
    // window-modal, it keeps the command and text from being edited meanwhile.
    m_confirmation = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Confirmar ação destrutiva?"),
        QStringLiteral("A ação será enviada ao serviço e registrada no histórico de moderação."),
        QMessageBox::NoButton, this);
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation->setWindowModality(Qt::WindowModal);
    QPushButton* act = m_confirmation->addButton(ForumLabels::command(m_form.command()),
                                                 QMessageBox::DestructiveRole);
    // Cancel is the default button, so pressing Enter straight away does not apply a destructive
    // command.
    m_confirmation->setDefaultButton(
        m_confirmation->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
    connect(m_confirmation, &QMessageBox::buttonClicked, this,
            [this, act](QAbstractButton* clicked) {
                // Any button other than the command's own leaves the form untouched.
                if (clicked == act)
                    perform();
            });
    m_confirmation->open();
}

void ForumModerationActionSheet::perform()
{
    // The request is taken before the sheet refreshes and the action starts, so the refresh
    // already shows the form as applying. When the result arrives, the form is told first and
    // refreshed afterwards, for the same reason.
    const ForumModerationRequest request = m_form.startApplying();
    refresh();
    // The request runs to its end even when the sheet is gone.
    closeWhenDone(m_applyAction(request), [this](bool applied) {
        m_form.applyFinished(applied);
        refresh();
    });
}
