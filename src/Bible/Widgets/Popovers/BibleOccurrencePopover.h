// The content of the occurrence popover of a studied word: a header with the way back and the
// page's title, then the books that hold the word's lemma, a book's chapters, or a chapter's
// verses as cards with their original words (the studied one marked), their text in the
// reading translation and "Abrir"; under the verses, the question to the assistant about them,
// its answer and the button that keeps it as a note. It draws what its browser holds.
#pragma once

#include <BibleKit/Domain/BibleWordStudy.h>

#include <QWidget>

class BibleOccurrenceBrowser;
class BibleSidebarButton;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
namespace DesignSystem {
class AnchoredPopover;
class AppActionButton;
class AppIconButton;
class TintedLabel;
} // namespace DesignSystem

class BibleOccurrencePopover final : public QWidget {
    Q_OBJECT
public:
    explicit BibleOccurrencePopover(BibleOccurrenceBrowser& browser, QWidget* parent = nullptr);

    // Opens the browser on the study in a popover beside `anchor`, owned by `owner`: closing it
    // abandons a running question, and it closes before a verse it lists opens.
    static DesignSystem::AnchoredPopover* show(BibleOccurrenceBrowser& browser,
                                               const BibleKit::BibleWordStudy& study,
                                               QWidget* anchor, QWidget* owner);

    DesignSystem::AppIconButton* backButton() const { return m_back; }
    QString title() const;
    // The keyboard to the page's first row or card, else the way back.
    void focusFirstItem();
    // The books' or chapters' rows, or the verse cards' "Abrir", in order.
    const QList<BibleSidebarButton*>& rows() const { return m_rows; }
    const QList<BibleSidebarButton*>& openButtons() const { return m_openButtons; }
    QLineEdit* questionField() const { return m_question; }
    DesignSystem::AppIconButton* sendButton() const { return m_send; }
    DesignSystem::AppActionButton* saveButton() const { return m_save; }
    DesignSystem::TintedLabel* answerText() const { return m_answer; }

signals:
    // "Abrir" was pressed: the popover closes before the verse opens.
    void verseOpened();

private:
    void refresh();
    void rebuildPage();
    void refreshChat();
    BibleSidebarButton* navigationRow(const QString& title, qsizetype count);
    QWidget* verseCard(const BibleKit::BibleReference& reference);

    BibleOccurrenceBrowser& m_browser;
    DesignSystem::AppIconButton* m_back;
    DesignSystem::TintedLabel* m_title;
    QVBoxLayout* m_pageLayout;
    QString m_pageKey;
    QList<BibleSidebarButton*> m_rows;
    QList<BibleSidebarButton*> m_openButtons;
    QWidget* m_chat;
    QScrollArea* m_answerScroll;
    DesignSystem::TintedLabel* m_answer;
    DesignSystem::AppActionButton* m_save;
    QLineEdit* m_question;
    DesignSystem::AppIconButton* m_send;
    QWidget* m_sending;
};
