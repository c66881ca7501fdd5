// Paints the automation page's rows: a rule as a clickable card with its switch, name, trigger
// wording, first action and counters and its delete button; a suggestion as a card with its
// evidence, figures and "Criar regra". Clicks on the parts become the page's intents.
#pragma once

#include <QStyledItemDelegate>

class AttributionRule;
class AttributionRulesPageModel;

class AttributionRuleRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int spacing = 10;

    explicit AttributionRuleRowDelegate(AttributionRulesPageModel& page, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The parts of a row, within the row's rectangle.
    static QRectF cardRect(const QRect& row, const QModelIndex& index);
    static QRectF switchRect(const QRectF& card);
    static QRectF deleteRect(const QRectF& card);
    static QRectF acceptRect(const QRectF& card);

signals:
    // The delete button of a rule; the view asks for confirmation.
    void deleteRequested(AttributionRule* rule);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintRule(QPainter& painter, const QRectF& card, const AttributionRule& rule,
                   const QStyleOptionViewItem& option) const;
    void paintSuggestion(QPainter& painter, const QRectF& card, int suggestion,
                         const QStyleOptionViewItem& option) const;

    AttributionRulesPageModel& m_page;
};
