// The segments the dashboard computes from, held as numbers: each row's instants, recorded
// duration and attribution, and where its application's, task's and project's ids and names
// stand in one list of texts that holds each text once. The store's read fills it row by row
// (the last 30 days, some 40,000 rows, keep about 2 MB and no string of their own), and the
// metrics aggregate by those positions rather than hashing a text per segment.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// One segment as plain values, as a caller that has them gives it.
struct DashboardSegment {
    QDateTime start;
    std::optional<QDateTime> end; // none while the segment still runs
    qint64 milliseconds = 0;      // the recorded duration
    bool automatic = true;        // captured by the tracker, not the manual timer
    bool assigned = false;        // attributed, and to a task or a project
    QString appID;
    QString appName;
    std::optional<QString> taskID;
    std::optional<QString> taskName;
    // The segment's own project, or else its task's; name and id from the same one.
    std::optional<QString> projectID;
    std::optional<QString> projectName;

    bool operator==(const DashboardSegment&) const = default;
};

class DashboardSegmentTable {
public:
    static constexpr int none = -1;

    // Instants in milliseconds since 1970; texts as positions in `texts()`, `none` when absent.
    struct Row {
        qint64 start = 0;
        qint64 end = 0; // unread while `running`
        qint64 milliseconds = 0;
        bool running = false;
        bool automatic = true;
        bool assigned = false;
        int appKey = 0; // the application's id, or "name:" and its name when it has none
        int appName = 0;
        int taskID = none;
        int taskName = none;
        int projectID = none;
        int projectName = none;

        bool operator==(const Row&) const = default;
    };

    DashboardSegmentTable() = default;
    // Implicit, so that a list of values stands where a table is asked for.
    DashboardSegmentTable(const QList<DashboardSegment>& segments);

    void append(const DashboardSegment& segment);
    void append(const Row& row) { m_rows.append(row); }
    // The rows of `other` after these, over its texts taken into this table's.
    void append(const DashboardSegmentTable& other);
    // The positions here of `other`'s texts, those this table lacks added.
    std::vector<int> takeTexts(const DashboardSegmentTable& other);
    // `row` of another table over the positions `takeTexts` gave for it.
    static Row movedTo(Row row, const std::vector<int>& positions);
    // The rows taken out to be changed in place, then put back over the same texts.
    QList<Row> takeRows() { return std::exchange(m_rows, {}); }
    void setRows(QList<Row> rows) { m_rows = std::move(rows); }
    void reserve(qsizetype rows) { m_rows.reserve(rows); }
    // Once filled: the rows take only their room, and the look-up of the texts by their text,
    // which a kept month would hold beside them, goes until a text is added again.
    void compact();

    // The position of `text`, added the first time it comes.
    int textPosition(const QString& text);
    // Room for `count` texts more, so that adding them moves none.
    void reserveTexts(qsizetype count);
    // Its position, or none if no row has it.
    int knownPosition(const QString& text) const;
    const QString& text(int position) const { return m_texts[position]; }
    qsizetype textCount() const { return m_texts.size(); }
    // The key of an application: its id, or its name marked as one when it has no id.
    static QString appKeyOf(const QString& appID, const QString& appName);

    const QList<Row>& rows() const { return m_rows; }
    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // The row at `index` as values again.
    DashboardSegment segment(qsizetype index) const;
    // The rows that end after `start` (or still run) and begin before `end`, with the same texts.
    DashboardSegmentTable overlapping(const QDateTime& start, const QDateTime& end) const;

    bool operator==(const DashboardSegmentTable& other) const
    {
        return m_rows == other.m_rows && m_texts == other.m_texts;
    }

private:
    // The look-up by text, made again if `compact` let it go.
    void lookUpTexts();
    std::optional<QString> optionalText(int position) const;
    int optionalPosition(const std::optional<QString>& text);

    QList<Row> m_rows;
    QList<QString> m_texts;
    QHash<QString, int> m_positions;
};
