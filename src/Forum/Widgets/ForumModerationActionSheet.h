// The sheet in which a moderator records one action on one case: the case's content in context,
// the command, the written justification with its counter, and "Aplicar ação", which asks
// first for a destructive command. Success closes the sheet; a failure keeps the command, the
// text and the key, and says so under the form. The sheet loads the case's context when it
// opens and returns the model's context to idle when it goes.
#pragma once

#include "Forum/ForumModerationActionForm.h"
#include "Forum/Widgets/ForumSheet.h"

#include <QPointer>

class ForumModerationContextPanel;
class ForumPresentationModel;
class ForumProblemLine;
class ForumTextCounterLabel;
class QComboBox;
class QMessageBox;
class QPlainTextEdit;

class ForumModerationActionSheet : public ForumSheet {

public:
    using Apply = std::function<QFuture<bool>(const ForumModerationRequest&)>;

    ForumModerationActionSheet(ForumPresentationModel& model,
                               const ForumModerationCase& moderationCase, Apply apply,
                               QWidget* parent = nullptr);

    const ForumModerationActionForm& form() const { return m_form; }
    ForumModerationContextPanel* contextPanel() const { return m_context; }
    QComboBox* commandPicker() const { return m_command; }
    QPlainTextEdit* justification() const { return m_reason; }
    DesignSystem::AppActionButton* applyButton() const { return m_apply; }
    ForumProblemLine* problemLine() const { return m_problem; }
    QMessageBox* confirmation() const;

protected:
    // The case's context loads once, when the sheet first shows.
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void applyClicked();
    void perform();

    ForumPresentationModel& m_model;
    ForumModerationActionForm m_form;
    Apply m_applyAction;
    ForumModerationContextPanel* m_context;
    QComboBox* m_command;
    QPlainTextEdit* m_reason;
    ForumTextCounterLabel* m_counter;
    ForumProblemLine* m_problem;
    DesignSystem::AppActionButton* m_apply;
    QPointer<QMessageBox> m_confirmation;
    bool m_hasLoaded = false;
};
