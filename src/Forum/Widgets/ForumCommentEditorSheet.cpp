#include "Forum/Widgets/ForumCommentEditorSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "Forum/Widgets/ForumProblemLine.h"
#include "Forum/Widgets/ForumTextCounterLabel.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>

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
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new AppActionButton(
        QStringLiteral("Cancelar"), std::nullopt, AppActionButtonVariant::secondary, true,
        ControlSize::regular, std::nullopt, std::nullopt, [this] { reject(); }));
    buttons->addStretch();
    m_saveButton = new AppActionButton(QStringLiteral("Salvar"), std::nullopt,
                                       AppActionButtonVariant::primary, true, ControlSize::regular,
                                       std::nullopt, std::nullopt, [this] { submit(); });
    buttons->addWidget(m_saveButton);
    column->addLayout(buttons);
    setMainButton(m_saveButton);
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
    const std::optional<QString> reason = m_form.disabledReason();
    m_saveButton->setAvailability(!reason, std::nullopt, reason);
    setBusy(m_form.isSaving());
}

void ForumCommentEditorSheet::submit()
{
    const std::optional<QString> checked = m_form.startSaving();
    refresh();
    if (!checked)
        return;
    m_save(*checked, m_form.idempotencyKey()).then(this, [this](bool saved) {
        m_form.saveFinished(saved);
        refresh();
        if (saved)
            accept();
    });
}
