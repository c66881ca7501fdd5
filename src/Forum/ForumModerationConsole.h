// The moderation console's decisions and presentation state, apart from its widgets: the
// queue's query (first the open reports of every reason and date), which case's action sheet
// is open, when the queue loads (on showing, and on every change of the query's value), and how
// the console follows the model: a failed queue closes the action sheet, and a session that
// may no longer moderate closes the sheet and asks for the console to close. Closing returns
// the model's moderation to empty and idle. Everything it changes goes through the model.
#pragma once

#include "Forum/ForumPresentationModel.h"

#include <QObject>

class ForumModerationConsole final : public QObject {
    Q_OBJECT

public:
    explicit ForumModerationConsole(ForumPresentationModel& model, QObject* parent = nullptr);

    ForumPresentationModel& model() const { return m_model; }
    const ForumModerationQuery& query() const { return m_query; }
    const std::optional<ForumModerationCase>& selectedCase() const { return m_selectedCase; }

    // The console comes on screen: the queue loads under the current query.
    void shown();
    // The console leaves the screen, by any means.
    void closed();
    // A filter control wrote the query; only a different value reloads.
    void setQuery(const ForumModerationQuery& query);
    void retry();
    // A case card's "Revisar ação", and the action sheet's dismissal.
    void select(const ForumModerationCase& moderationCase);
    void dismissSelection();
    // The action sheet's request, under the query as it is now; true when applied.
    QFuture<bool> apply(const ForumModerationRequest& request);

signals:
    void changed();
    // The session lost the capability to moderate: the console should close.
    void dismissRequested();

private:
    void modelChanged();

    ForumPresentationModel& m_model;
    ForumModerationQuery m_query{ForumReportStatus::open, std::nullopt, std::nullopt, std::nullopt};
    std::optional<ForumModerationCase> m_selectedCase;
    bool m_isShown = false;
    bool m_couldModerate;
    ForumModerationPhase m_phase;
};
