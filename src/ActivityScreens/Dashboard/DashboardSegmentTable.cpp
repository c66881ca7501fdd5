/*
 * Builds a table of segments in which each distinct text is stored once and rows refer to it by
 * its index. Writing goes through `textPosition`, which finds or adds a text, and reading turns
 * the indexes back into values. The text list only grows and is never reordered, so an index
 * handed out stays valid for that table and its copies. An index means nothing in another table
 * until `takeTexts` and `movedTo` have translated it.
 */
#include "ActivityScreens/Dashboard/DashboardSegmentTable.h"

#include <vector>

DashboardSegmentTable::DashboardSegmentTable(const QList<DashboardSegment>& segments)
{
    m_rows.reserve(segments.size());
    for (const DashboardSegment& segment : segments)
        append(segment);
}

void DashboardSegmentTable::append(const DashboardSegment& segment)
{
    Row row{.start = segment.start.toMSecsSinceEpoch(),
            .end = segment.end ? segment.end->toMSecsSinceEpoch() : 0,
            .milliseconds = segment.milliseconds,
            .running = !segment.end,
            .automatic = segment.automatic,
            .assigned = segment.assigned};
    // The order of these calls fixes the positions new texts get, and table equality compares
    // positions and text order, so reordering them changes which tables compare equal.
    row.appKey = textPosition(appKeyOf(segment.appID, segment.appName));
    row.appName = textPosition(segment.appName);
    row.taskID = optionalPosition(segment.taskID);
    row.taskName = optionalPosition(segment.taskName);
    row.projectID = optionalPosition(segment.projectID);
    row.projectName = optionalPosition(segment.projectName);
    m_rows.append(row);
}

void DashboardSegmentTable::append(const DashboardSegmentTable& other)
{
    // Every text of `other` is taken, including those none of its rows use.
    const std::vector<int> positions = takeTexts(other);
    m_rows.reserve(m_rows.size() + other.m_rows.size());
    for (const Row& row : other.m_rows)
        m_rows.append(movedTo(row, positions));
}

std::vector<int> DashboardSegmentTable::takeTexts(const DashboardSegmentTable& other)
{
    std::vector<int> positions;
    positions.reserve(std::size_t(other.m_texts.size()));
    for (const QString& text : other.m_texts)
        positions.push_back(textPosition(text));
    return positions;
}

// `positions` is indexed by the old position and holds the new one. With texts [A, B] moved into a
// table holding [B], it is {1, 0}, so a row's 1 becomes 0. A text position added to `Row` must be
// listed here too.
DashboardSegmentTable::Row DashboardSegmentTable::movedTo(Row row,
                                                          const std::vector<int>& positions)
{
    for (int* position :
         {&row.appKey, &row.appName, &row.taskID, &row.taskName, &row.projectID, &row.projectName})
        *position = *position == none ? none : positions[std::size_t(*position)];
    return row;
}

void DashboardSegmentTable::compact()
{
    m_rows.squeeze();
    m_positions = {};
}

void DashboardSegmentTable::lookUpTexts()
{
    // An empty hash means either no texts yet, when the loop does nothing, or a look-up dropped by
    // `compact`, which is rebuilt in full.
    if (m_positions.isEmpty())
        for (qsizetype i = 0; i < m_texts.size(); ++i)
            m_positions.insert(m_texts[i], int(i));
}

void DashboardSegmentTable::reserveTexts(qsizetype count)
{
    lookUpTexts();
    m_texts.reserve(m_texts.size() + count);
    m_positions.reserve(m_texts.size() + count);
}

int DashboardSegmentTable::textPosition(const QString& text)
{
    lookUpTexts();
    const auto found = m_positions.constFind(text);
    if (found != m_positions.cend())
        return *found;
    m_texts.append(text);
    return m_positions.insert(text, int(m_texts.size() - 1)).value();
}

int DashboardSegmentTable::knownPosition(const QString& text) const
{
    // Being const, this cannot rebuild the look-up, so after `compact` each call scans the list.
    if (m_positions.isEmpty())
        return int(m_texts.indexOf(text)); // -1, that is `none`, when absent
    return m_positions.value(text, none);
}

QString DashboardSegmentTable::appKeyOf(const QString& appID, const QString& appName)
{
    return appID.isEmpty() ? QStringLiteral("name:") + appName : appID;
}

DashboardSegment DashboardSegmentTable::segment(qsizetype index) const
{
    const Row& row = m_rows[index];
    const auto instant = [](qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC); };
    const QString& key = text(row.appKey);
    const QString& name = text(row.appName);
    return {.start = instant(row.start),
            .end = row.running ? std::nullopt : std::optional(instant(row.end)),
            .milliseconds = row.milliseconds,
            .automatic = row.automatic,
            .assigned = row.assigned,
            .appID = key == appKeyOf({}, name) ? QString() : key,
            .appName = name,
            .taskID = optionalText(row.taskID),
            .taskName = optionalText(row.taskName),
            .projectID = optionalText(row.projectID),
            .projectName = optionalText(row.projectName)};
}

DashboardSegmentTable DashboardSegmentTable::overlapping(const QDateTime& start,
                                                         const QDateTime& end) const
{
    const qint64 from = start.toMSecsSinceEpoch();
    const qint64 to = end.toMSecsSinceEpoch();
    DashboardSegmentTable kept;
    kept.m_texts = m_texts;
    kept.m_positions = m_positions;
    // Both bounds are strict: for 1000 to 2000, a row ending at 1000 or starting at 2000 is
    // dropped, while one ending at 1001 stays whole, its times not clipped.
    for (const Row& row : m_rows)
        if ((row.running || row.end > from) && row.start < to)
            kept.m_rows.append(row);
    return kept;
}

std::optional<QString> DashboardSegmentTable::optionalText(int position) const
{
    return position == none ? std::nullopt : std::optional(text(position));
}

int DashboardSegmentTable::optionalPosition(const std::optional<QString>& text)
{
    return text ? textPosition(*text) : none;
}
