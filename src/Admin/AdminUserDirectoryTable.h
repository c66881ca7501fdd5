// The directory's rows as a table of nine columns, in the model's order and without sorting:
// each cell's text, the profile column's two lines (name, then the lower-case UUID), and each
// row's profile id. It follows the model: every change of the rows resets it.
#pragma once

#include <QAbstractTableModel>
#include <QUuid>
#include <optional>
#include <vector>

class AdminUserDirectoryModel;

class AdminUserDirectoryTable final : public QAbstractTableModel {

public:
    enum Column {
        number,
        profile,
        registered,
        emailOrCode,
        type,
        usage,
        posts,
        comments,
        insights
    };
    static constexpr int columns = 9;

    struct ColumnWidth {
        int minimum;
        int ideal;
        int maximum;
    };
    static ColumnWidth width(Column column);

    // The profile column's second line, and the row's profile id.
    static constexpr int uuidRole = Qt::UserRole;
    static constexpr int profileIDRole = Qt::UserRole + 1;

    explicit AdminUserDirectoryTable(const AdminUserDirectoryModel& model,
                                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The row of a profile; none when it is not listed.
    std::optional<int> rowOf(const QUuid& profileID) const;

private:
    QString text(int row, Column column) const;
    void follow();

    const AdminUserDirectoryModel& m_model;
    // The profiles the table shows, to tell appended rows from a new directory.
    std::vector<QUuid> m_shownIDs;
};
