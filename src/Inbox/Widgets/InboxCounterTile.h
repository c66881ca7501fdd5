// One counter of an inbox summary: the number in large type over its label, on a faint rounded
// panel. Read by screen readers as one element, "12 não lidas".
#pragma once

#include "Inbox/InboxSummaryDetailModel.h"

#include <QWidget>

class InboxCounterTile final : public QWidget {
    Q_OBJECT
public:
    explicit InboxCounterTile(const InboxSummaryDetailModel::Tile& tile, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
