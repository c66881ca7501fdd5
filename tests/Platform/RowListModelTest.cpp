#include "Platform/Core/RowListModel.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <gtest/gtest.h>

namespace {

class NameList final : public Platform::RowListModel<QString> {
public:
    using RowListModel::RowListModel;
    using RowListModel::setRows;

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rows().value(index.row())) : QVariant();
    }
};

// Removing the current row moves a view's current index while the row goes; a window that
// answers by setting the rows again must not have its change applied inside the removal, which
// took the next row out with it.
TEST(RowListModelTest, RowsSetWhileAChangeIsToldWaitForItAndTheLatestWins)
{
    NameList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.setRows({"a", "b", "c", "d"});
    QListView view;
    view.setModel(&list);
    view.setCurrentIndex(list.index(1));

    QList<QString> shown = {"a", "c", "d"};
    int answered = 0;
    QObject::connect(view.selectionModel(), &QItemSelectionModel::currentChanged, [&] {
        ++answered;
        list.setRows(shown);
        shown = {"a", "c"};
        list.setRows(shown);
    });
    list.setRows(shown);

    EXPECT_GE(answered, 1);
    EXPECT_EQ(list.rows(), (QList<QString>{"a", "c"}));
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.index(1).data().toString(), QStringLiteral("c"));
}

} // namespace
