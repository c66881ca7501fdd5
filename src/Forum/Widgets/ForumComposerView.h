// The sheet in which a post is written or one's own post edited: category, title and body with
// their counters, the optional versions, and "Publicar" (or "Salvar alterações", "Enviar bug").
// It checks the draft before anything is sent, hands the checked draft to the presenter's save,
// and closes when the save reports success; a failure keeps the text and the draft's key.
#pragma once

#include "Forum/ForumComposerDraft.h"
#include "Forum/Widgets/ForumSheet.h"

#include <QFuture>
#include <functional>

class ForumProblemLine;
class ForumTextCounterLabel;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace DesignSystem {
class AppActionButton;
class TintedLabel;
} // namespace DesignSystem

class ForumComposerView : public ForumSheet {

public:
    using Save =
        std::function<QFuture<bool>(const ForumPostDraft&, const std::optional<ForumPost>&)>;

    ForumComposerView(const std::optional<ForumPost>& editingPost, Save save,
                      QWidget* parent = nullptr);

    const ForumComposerDraft& form() const { return m_form; }
    QComboBox* categoryPicker() const { return m_category; }
    QLineEdit* titleField() const { return m_title; }
    QPlainTextEdit* bodyField() const { return m_body; }
    QAbstractButton* versionSwitch() const { return m_shares; }
    DesignSystem::AppActionButton* primaryButton() const { return m_primary; }
    ForumProblemLine* problemLine() const { return m_problem; }

private:
    void refresh();
    void submit();

    ForumComposerDraft m_form;
    Save m_save;
    DesignSystem::TintedLabel* m_heading;
    DesignSystem::TintedLabel* m_section;
    QComboBox* m_category;
    QWidget* m_privateNotice;
    QLineEdit* m_title;
    ForumTextCounterLabel* m_titleCounter;
    QPlainTextEdit* m_body;
    ForumTextCounterLabel* m_bodyCounter;
    QAbstractButton* m_shares;
    QWidget* m_versions;
    QLineEdit* m_appVersion;
    QLineEdit* m_systemVersion;
    ForumProblemLine* m_problem;
    DesignSystem::AppActionButton* m_primary;
};
