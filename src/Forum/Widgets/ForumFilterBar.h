// The feed's filters: the search field, the category menu ("Bug" only for sessions that may
// read bug reports) and the order menu, in one row when it fits and stacked otherwise. It only
// says what the user chose; the screen decides when the feed reloads.
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"

#include <QWidget>
#include <optional>

class QBoxLayout;
namespace DesignSystem {
class AppFilterMenu;
class AppSearchField;
} // namespace DesignSystem

class ForumFilterBar : public QWidget {
    Q_OBJECT

public:
    explicit ForumFilterBar(QWidget* parent = nullptr);

    void setValues(const QString& searchText, std::optional<ForumCategory> category, ForumSort sort,
                   bool canReadBugs);

    DesignSystem::AppSearchField* searchField() const { return m_search; }
    DesignSystem::AppFilterMenu* categoryMenu() const { return m_category; }
    DesignSystem::AppFilterMenu* sortMenu() const { return m_sort; }
    bool isStacked() const;
    // As narrow as its widest control: narrower than the row, it stacks them.
    QSize minimumSizeHint() const override;

signals:
    void searchTextEdited(const QString& text);
    void categoryChosen(std::optional<ForumCategory> category);
    void sortChosen(ForumSort sort);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildCategories();
    void rebuildSorts();
    void arrange(int width);

    DesignSystem::AppSearchField* m_search;
    DesignSystem::AppFilterMenu* m_category;
    DesignSystem::AppFilterMenu* m_sort;
    QBoxLayout* m_layout;
    std::optional<ForumCategory> m_selectedCategory;
    ForumSort m_selectedSort = ForumSort::recent;
    bool m_canReadBugs = false;
};
