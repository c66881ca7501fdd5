// The reader's selection bar: the language, translation, book and chapter pickers, the
// previous and next chapter buttons, the verse search field and, while a chapter loads, a
// small progress bar, wrapping onto more lines when the window is narrow. The pickers show the
// model's values and hand a choice to the page.
#pragma once

#include <QWidget>

class BibleWorkspacePage;
class QComboBox;
class QProgressBar;
namespace DesignSystem {
class AppIconButton;
class AppSearchField;
} // namespace DesignSystem

class BibleSelectionBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int searchMinimumWidth = 220;

    explicit BibleSelectionBar(BibleWorkspacePage& page, QWidget* parent = nullptr);

    QComboBox* languagePicker() const { return m_language; }
    QComboBox* translationPicker() const { return m_translation; }
    QComboBox* bookPicker() const { return m_book; }
    QComboBox* chapterPicker() const { return m_chapter; }
    DesignSystem::AppSearchField* searchField() const { return m_search; }
    void refresh();

private:
    BibleWorkspacePage& m_page;
    QComboBox* m_language;
    QComboBox* m_translation;
    QComboBox* m_book;
    QComboBox* m_chapter;
    DesignSystem::AppIconButton* m_previous;
    DesignSystem::AppIconButton* m_next;
    DesignSystem::AppSearchField* m_search;
    QProgressBar* m_loading;
    bool m_isRefreshing = false;
};
