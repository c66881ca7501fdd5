// The sheet in which a post or comment is reported: the reason (first "Outro"), optional
// details with their counter, and the line that the report is private. "Enviar denúncia"
// hands the checked draft to the presenter and closes on success; a failure keeps the draft
// and its key for the next attempt.
#pragma once

#include "Forum/ForumReportForm.h"
#include "Forum/Widgets/ForumSheet.h"

#include <QFuture>
#include <functional>

class ForumProblemLine;
class ForumTextCounterLabel;
class QComboBox;
class QPlainTextEdit;
namespace DesignSystem {
class AppActionButton;
}

class ForumReportSheet : public ForumSheet {

public:
    using Submit = std::function<QFuture<bool>(const ForumReportDraft&)>;

    ForumReportSheet(const QString& targetDescription, Submit submit, QWidget* parent = nullptr);

    const ForumReportForm& form() const { return m_form; }
    QComboBox* reasonPicker() const { return m_reason; }
    QPlainTextEdit* detailsField() const { return m_details; }
    DesignSystem::AppActionButton* sendButton() const { return m_send; }
    ForumProblemLine* problemLine() const { return m_problem; }

private:
    void refresh();
    void send();

    ForumReportForm m_form;
    Submit m_submit;
    QComboBox* m_reason;
    QPlainTextEdit* m_details;
    ForumTextCounterLabel* m_counter;
    ForumProblemLine* m_problem;
    DesignSystem::AppActionButton* m_send;
};
