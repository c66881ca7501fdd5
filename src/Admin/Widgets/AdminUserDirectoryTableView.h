// The directory's table: nine columns at their widths, one row selected at a time, the profile
// column's name over its UUID and the registration time in the monospaced caption font. A row
// chosen by the pointer, or by Space or Return on the keyboard, asks the screen to open it; the
// arrow keys only move along the rows.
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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseCurrentRow();

    // A key is moving the selection, which opens nothing.
    bool m_movesByKeyboard = false;
};
