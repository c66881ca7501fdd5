// The assistant conversation: what the assistant does and whether the local model is there,
// suggestions until the first answer and then every question and answer, and the question's
// panel, beside the chapter's verse list where the verses asked about are ticked.
#pragma once

#include <QWidget>

class BibleChapterVerseSidebar;
class BibleVelmoTurnView;
class BibleWorkspacePage;
class QPlainTextEdit;
class QVBoxLayout;
namespace DesignSystem {
class AppActionButton;
class TintedLabel;
} // namespace DesignSystem

class BibleAskVelmoWorkspace : public QWidget {
public:
    explicit BibleAskVelmoWorkspace(BibleWorkspacePage& page, QWidget* parent = nullptr);

    QPlainTextEdit* questionField() const { return m_field; }
    DesignSystem::AppActionButton* askButton() const { return m_ask; }
    DesignSystem::AppActionButton* clearButton() const { return m_clear; }
    DesignSystem::TintedLabel* countLabel() const { return m_count; }
    QWidget* suggestions() const { return m_suggestions; }
    QWidget* progress() const { return m_progress; }
    QList<BibleVelmoTurnView*> turns() const;
    BibleChapterVerseSidebar* verseSidebar() const { return m_verses; }

    // Asks about the ticked verses; the field's Return calls it too.
    void submitVelmoQuestion();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    QWidget* makeIntroduction();
    QWidget* makeSuggestions();
    QWidget* makeQuestionPanel();
    void fitField();

    BibleWorkspacePage& m_page;
    DesignSystem::TintedLabel* m_availability = nullptr;
    QWidget* m_availabilityLine = nullptr;
    DesignSystem::AppActionButton* m_clear = nullptr;
    QWidget* m_suggestions = nullptr;
    QVBoxLayout* m_turns = nullptr;
    QPlainTextEdit* m_field = nullptr;
    DesignSystem::TintedLabel* m_count = nullptr;
    QWidget* m_progress = nullptr;
    DesignSystem::AppActionButton* m_ask = nullptr;
    BibleChapterVerseSidebar* m_verses;
    QString m_shownTurns;
    std::optional<bool> m_shownAvailability;
};
