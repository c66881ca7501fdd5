// A window's host over a test store, for the page models that read the window: a screen context
// with its write gate and shared queries, and the destination, selection, search and chips kept
// as plain values. Each change announces what the window's state announces: the search and chips
// `searchChanged`, everything else `changed`.
#pragma once

#include "Screens/ScreenHost.h"
#include "TestScreenContext.h"

namespace TestSupport {

class TestScreenHost final : public ScreenHost {
public:
    explicit TestScreenHost(Store::ModelContext& store) : m_context(store) {}

    ScreenContext& screenContext() const override { return m_context.context; }
    WriteGate& writeGate() const override { return m_context.gate; }
    WorkspaceQueries& queries() const override { return m_context.queries; }
    StoreWriteGate& gate() const { return m_context.gate; }

    const std::optional<TaskFilter>& selectedFilter() const override { return m_filter; }
    void setSelectedFilter(const std::optional<TaskFilter>& filter) override
    {
        m_filter = filter;
        emit changed();
    }
    void showClaimedFilter(const TaskFilter& filter) override
    {
        m_detail.clearAll();
        setSelectedFilter(filter);
    }

    const DetailSelection& detailSelection() const override { return m_detail; }
    void selectDetail(const DetailSelection::Item& item) override
    {
        if (m_detail.select(item))
            emit changed();
    }
    void clearDetail(const DetailKind& kind) override
    {
        if (m_detail.clear(kind))
            emit changed();
    }
    void clearDetailSelection() override
    {
        if (m_detail.clearAll())
            emit changed();
    }

    const QString& taskSearchText() const override { return m_search; }
    void setTaskSearchText(const QString& text) override
    {
        m_search = text;
        emit searchChanged();
    }
    const QList<TaskFilterChip>& activeChips() const override { return m_chips; }
    void setActiveChips(const QList<TaskFilterChip>& chips) override
    {
        m_chips = chips;
        emit searchChanged();
    }
    const std::optional<QString>& selectedQuickFilterName() const override { return m_quickFilter; }
    void setSelectedQuickFilterName(const std::optional<QString>& name) override
    {
        m_quickFilter = name;
    }

    std::optional<QString> meetingLockReason() const override { return meetingLock; }
    bool localAccountResetInProgress() const override { return resetInProgress; }

    void batch(const std::function<void()>& changes) override { changes(); }
    void later(std::function<void()> work) override { work(); }

    std::optional<QString> meetingLock;
    bool resetInProgress = false;

private:
    mutable TestScreenContext m_context;
    std::optional<TaskFilter> m_filter;
    DetailSelection m_detail;
    QString m_search;
    QList<TaskFilterChip> m_chips;
    std::optional<QString> m_quickFilter;
};

} // namespace TestSupport
