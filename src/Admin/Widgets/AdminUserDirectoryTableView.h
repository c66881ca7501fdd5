// The directory's table: nine columns at their widths, one row selected at a time, the profile
// column's name over its UUID and the registration time in the monospaced caption font. A
// chosen row (by pointer or by keyboard) asks the screen to open it.
#pragma once

#include <QTableView>

class AdminUserDirectoryTable;

class AdminUserDirectoryTableView final : public QTableView {
    Q_OBJECT

public:
    explicit AdminUserDirectoryTableView(AdminUserDirectoryTable& table, QWidget* parent = nullptr);

    // Leaves no row selected, so the same row can be chosen again.
    void clearChoice();
    // Ideally 480 points tall, between 320 and 560.
    QSize sizeHint() const override;

signals:
    void profileChosen(const QUuid& profileID);
};
