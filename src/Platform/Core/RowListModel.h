// A list model over rows held by identity (records, keys), for lists that change a few rows at
// a time: `setRows` signals the steps from the rows shown to the new ones (ListDifference's
// removals, moves and insertions, then dataChanged for the rows that stayed and changed) and
// resets only when the difference is not worth signalling. Between two signals `rows()` is
// always what the view was last told.
//
// A change is never applied inside another: a view's selection moves while rows go, and what
// it does then (a window refreshing its lists) may set the rows again. Such a call waits until
// the change under way is told whole, then the latest rows asked for are applied.
#pragma once

#include "Platform/Core/ListDifference.h"

#include <QAbstractListModel>
#include <functional>
#include <optional>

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
        if (m_applying) {
            m_waiting = Waiting{rows, contentChanged};
            return;
        }
        m_applying = true;
        apply(rows, contentChanged);
        while (m_waiting) {
            const Waiting next = *std::exchange(m_waiting, std::nullopt);
            apply(next.rows, next.contentChanged);
        }
        m_applying = false;
    }

    // One step told as it is, for a list that knows which of its rows changed: a row put in at
    // `index`, taken out, moved from `from` to `to` (its index once moved), or showing
    // something new. Not while `setRows` tells a change.
    void insertRowAt(int index, const Row& row)
    {
        Q_ASSERT(!m_applying);
        beginInsertRows({}, index, index);
        m_rows.insert(index, row);
        endInsertRows();
    }
    void removeRowAt(int index)
    {
        Q_ASSERT(!m_applying);
        beginRemoveRows({}, index, index);
        m_rows.remove(index);
        endRemoveRows();
    }
    void moveRow(int from, int to)
    {
        Q_ASSERT(!m_applying);
        // Qt names the row the moved one goes before, counted before the move.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        m_rows.move(from, to);
        endMoveRows();
    }
    void rowChanged(int row) { emit dataChanged(index(row), index(row)); }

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
    struct Waiting {
        QList<Row> rows;
        std::function<bool(const Row&)> contentChanged;
    };

    void apply(const QList<Row>& rows, const std::function<bool(const Row&)>& contentChanged)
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

    QList<Row> m_rows;
    bool m_applying = false;
    std::optional<Waiting> m_waiting;
};

} // namespace Platform
