// The toolbar's global search: typing ranks the window's pages, tabs, projects and tasks and
// shows the best 18 in a card under the field, drawn inside the window; Return or a click opens
// a result through the window's opener and leaves the field empty, closed and unfocused. Only
// the first row is highlighted, and it is what Return opens. The list is built again from the
// live records whenever they change, so results are never stale.
#pragma once

#include "Screens/Search/GlobalSearchIndex.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
namespace DesignSystem {
class AppSearchField;
}

class GlobalSearchField : public QObject {
public:
    static constexpr int resultLimit = 18;
    static constexpr int resultsWidth = 390;
    static inline const QString placeholder =
        QStringLiteral("Pesquisar páginas, abas, projetos e tarefas");

    // `items` builds the list from the current records; `overlayHost` is the window the card
    // is drawn in.
    GlobalSearchField(DesignSystem::AppSearchField& field,
                      std::function<QList<GlobalSearchItem>()> items,
                      std::function<void(const GlobalSearchItem&)> open, QWidget& overlayHost);
    ~GlobalSearchField() override;

    // The records changed: the next search builds the list again.
    void invalidate();
    bool isResultsPresented() const;
    QWidget* resultsCard() const { return m_card; }
    // The card's height for `count` results: 150 at least, 360 at most.
    static int resultsHeight(qsizetype count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void queryChanged(const QString& text);
    void openFirstResult();
    void openResult(const GlobalSearchItem& item);
    void showResults(const QList<GlobalSearchItem>& results);
    void hideResults();
    void place();
    QList<GlobalSearchItem> results();

    DesignSystem::AppSearchField& m_field;
    std::function<QList<GlobalSearchItem>()> m_items;
    std::function<void(const GlobalSearchItem&)> m_open;
    QWidget& m_host;
    GlobalSearchRanking m_ranking;
    bool m_isStale = true;
    QPointer<QWidget> m_card;
};
