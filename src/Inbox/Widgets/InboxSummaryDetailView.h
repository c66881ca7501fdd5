// An open inbox summary in the detail column, top to bottom in one scrolling column: the header,
// the counter tiles, a divider, the reading heading with the text's blocks (or the sentence
// that stands in for them) and, when the summary covers messages, a divider and their rows.
// It only reads: text can be selected, vetted links in it open, and each listed message with a
// provider link opens at the provider, all through the model. A refreshed selection of the same
// kind is shown in place; the host makes a new view for the other kind.
#pragma once

#include "Inbox/InboxSummaryDetailModel.h"

#include <QWidget>

class QScrollArea;

class InboxSummaryDetailView final : public QWidget {
public:
    InboxSummaryDetailView(InboxSummarySelection selection,
                           InboxSummaryDetailModel::Services services, QWidget* parent = nullptr);

    const InboxSummaryDetailModel& model() const { return m_model; }
    void setSelection(InboxSummarySelection selection);
    QScrollArea* scrollArea() const { return m_scroll; }

private:
    void rebuild();

    InboxSummaryDetailModel::Services m_services;
    InboxSummaryDetailModel m_model;
    QScrollArea* m_scroll;
};
