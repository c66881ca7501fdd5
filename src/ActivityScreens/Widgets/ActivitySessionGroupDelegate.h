// Paints the app detail's session group cards: a unified card's header with its total and
// "Separar", then one row per session with its tick, date, time range, duration, title, task
// and its change-task and remove buttons. Clicks on the parts become the detail's intents; a
// click anywhere else on a session opens its review.
#pragma once

#include <QStyledItemDelegate>

class ActivityAppDetailModel;
class ActivitySegment;
struct ActivitySessionDisplayGroup;

class ActivitySessionGroupDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr qreal headerHeight = 28;
    static constexpr qreal rowHeight = 68;
    static constexpr qreal gap = 10;

    // `groups` is the list the view shows, by row.
    ActivitySessionGroupDelegate(ActivityAppDetailModel& detail,
                                 const QList<ActivitySessionDisplayGroup>& groups,
                                 QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The parts of the session at `row` within the card, and of the header.
    static QRectF sessionRect(const QRectF& card, bool unified, int row);
    static QRectF tickRect(const QRectF& session);
    static QRectF taskRect(const QRectF& session);
    static QRectF changeRect(const QRectF& session);
    static QRectF removeRect(const QRectF& session);
    static QRectF separateRect(const QRectF& card);

signals:
    void changeTaskRequested(ActivitySegment* segment, const QPoint& at);
    void removeRequested(ActivitySegment* segment);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    ActivityAppDetailModel& m_detail;
    const QList<ActivitySessionDisplayGroup>& m_groups;
};
