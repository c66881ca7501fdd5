// The sheet in which a comment is edited or a reply written: the text with its counter and
// "Salvar", which hands the checked text and the sheet's one idempotency key to the
// presenter's save and closes on success.
#pragma once

#include "Forum/ForumCommentEditorForm.h"
#include "Forum/Widgets/ForumSheet.h"

#include <QFuture>
#include <functional>

class ForumProblemLine;
class ForumTextCounterLabel;
class QPlainTextEdit;
namespace DesignSystem {
class AppActionButton;
}

class ForumCommentEditorSheet : public ForumSheet {

public:
    using Save = std::function<QFuture<bool>(const QString&, const QUuid&)>;

    ForumCommentEditorSheet(const QString& title, const QString& initialBody, Save save,
                            QWidget* parent = nullptr);

    const ForumCommentEditorForm& form() const { return m_form; }
    QPlainTextEdit* bodyField() const { return m_body; }
    DesignSystem::AppActionButton* saveButton() const { return m_saveButton; }

private:
    void refresh();
    void submit();

    ForumCommentEditorForm m_form;
    Save m_save;
    QPlainTextEdit* m_body;
    ForumTextCounterLabel* m_counter;
    ForumProblemLine* m_problem;
    DesignSystem::AppActionButton* m_saveButton;
};
