// A list model over rows held by identity (records, keys), for lists that change a few rows at
// a time: `setRows` signals the steps from the rows shown to the new ones (ListDifference's
// removals, moves and insertions, then dataChanged for the rows that stayed and changed) and
// resets only when the difference is not worth signalling. Between two signals `rows()` is
// always what the view was last told.
#pragma once

#include "Platform/Core/ListDifference.h"

#include <QAbstractListModel>

namespace Platform {

template <class Row> class RowListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const QList<Row>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

protected:
    // `contentChanged` says which of the rows that stay show something new; empty: none.
    void setRows(const QList<Row>& rows, const std::function<bool(const Row&)>& contentChanged = {})
    {
        const ListDifference difference = ListDifference::between(m_rows, rows, contentChanged);
        if (difference.resets) {
            beginResetModel();
            m_rows = rows;
            endResetModel();
            return;
        }
        const QModelIndex root;
        for (const ListDifference::Step& step : difference.steps) {
            const int last = step.first + step.count - 1;
            switch (step.kind) {
            case ListDifference::Step::Kind::remove:
                beginRemoveRows(root, step.first, last);
                ListDifference::apply(step, m_rows, rows);
                endRemoveRows();
                break;
            case ListDifference::Step::Kind::move:
                // Qt names the row the moved one goes before, counted before the move.
                beginMoveRows(root, step.first, step.first, root,
                              step.to > step.first ? step.to + 1 : step.to);
                ListDifference::apply(step, m_rows, rows);
                endMoveRows();
                break;
            case ListDifference::Step::Kind::insert:
                beginInsertRows(root, step.first, last);
                ListDifference::apply(step, m_rows, rows);
                endInsertRows();
                break;
            }
        }
        notifyChanged(difference.changed);
    }

    // The rows that stayed in place but show something new.
    void notifyChanged(const QList<ListDifference::Range>& ranges)
    {
        for (const ListDifference::Range& range : ranges)
            emit dataChanged(index(range.first), index(range.last));
    }

    // Every row whose `changed` holds.
    void notifyChanged(const std::function<bool(const Row&)>& changed)
    {
        QList<bool> marked(m_rows.size(), false);
        for (int i = 0; i < int(m_rows.size()); ++i)
            marked[i] = changed(m_rows[i]);
        notifyChanged(ListDifference::runs(marked));
    }

private:
    QList<Row> m_rows;
};

} // namespace Platform
