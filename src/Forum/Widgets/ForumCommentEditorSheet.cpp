/*
 * Keeps a text field and a form object in step. Each change of the text goes into the form, and
 * refresh() then redraws the counter, the problem line and the save button from the form's
 * answers. submit() asks the form for the checked text, passes it to the save callback and reports
 * the result back to the form.
 */
#include "Forum/Widgets/ForumCommentEditorSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "Forum/Widgets/ForumProblemLine.h"
#include "Forum/Widgets/ForumTextCounterLabel.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace DesignSystem;

ForumCommentEditorSheet::ForumCommentEditorSheet(const QString& title, const QString& initialBody,
                                                 Save save, QWidget* parent)
    : ForumSheet(title, parent), m_form(initialBody), m_save(std::move(save)),
      m_body(new QPlainTextEdit(initialBody)), m_counter(new ForumTextCounterLabel),
      m_problem(new ForumProblemLine)
{
    setMinimumSize(480, 310);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    column->addWidget(
        forumText(title, TextStyle::title2, SystemColor::primaryLabel(), QFont::Bold));
    m_body->setAccessibleName(title);
    m_body->setMinimumHeight(140);
    m_body->setTabChangesFocus(true);
    column->addWidget(m_body, 1);
    column->addWidget(m_counter);
    column->addWidget(m_problem);
    m_saveButton = addButtons(column, QStringLiteral("Salvar"), [this] { submit(); });
    // The form got the initial text through its own constructor, so the field is connected only
    // now and its first filling is not written back.
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] {
        m_form.setBodyText(m_body->toPlainText());
        refresh();
    });
    refresh();
}

void ForumCommentEditorSheet::refresh()
{
    m_counter->show(m_form.counter());
    m_problem->say(m_form.errorMessage());
    refreshMain(m_form.disabledReason(), m_form.isSaving());
}

void ForumCommentEditorSheet::submit()
{
    const std::optional<QString> checked = m_form.startSaving();
    // Redrawn before the test below, so a refused text shows its message and an accepted one shows
    // the saving state.
    refresh();
    if (!checked)
        return;
    closeWhenDone(m_save(*checked, m_form.idempotencyKey()), [this](bool saved) {
        m_form.saveFinished(saved);
        refresh();
    });
}
