// The reader's verse search: while the model searches, "Buscando no corpus local..."; with no
// result, the placeholder that names the search; otherwise the count ("3 RESULTADOS") over one
// card per result (reference and verse text), whose press opens that verse in the reader.
#pragma once

#include <QWidget>

class BibleWorkspacePage;
class QAbstractButton;
class QStackedLayout;
class QVBoxLayout;
namespace DesignSystem {
class ContentUnavailableView;
class TintedLabel;
} // namespace DesignSystem

class BibleSearchResultsView : public QWidget {
    Q_OBJECT
public:
    explicit BibleSearchResultsView(BibleWorkspacePage& page, QWidget* parent = nullptr);

    void refresh();
    QList<QAbstractButton*> resultButtons() const;

private:
    BibleWorkspacePage& m_page;
    QStackedLayout* m_states;
    QWidget* m_searching;
    QWidget* m_empty;
    QVBoxLayout* m_emptySlot;
    QWidget* m_list;
    QVBoxLayout* m_rows;
    DesignSystem::TintedLabel* m_header;
    QString m_shownEmptyText;
    QList<QString> m_shownIDs;
};
