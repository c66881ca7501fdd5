// The header of an inbox summary: its title and symbol in the kind's tint, where it comes from
// and when it was made. Screen readers meet it as one group named by the title.
#pragma once

#include "Inbox/InboxSummaryDetailModel.h"

#include <QWidget>

class InboxSummaryHeader final : public QWidget {
    Q_OBJECT
public:
    explicit InboxSummaryHeader(const InboxSummaryDetailModel& model, QWidget* parent = nullptr);
};
