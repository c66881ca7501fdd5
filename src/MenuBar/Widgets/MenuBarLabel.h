// The status-bar item's label: today's tracked time, the tracking state and the mode, read
// from the store (today's segments only) and ticking once a second on the clock that keeps counting
// through sleep, so an open segment's time advances and the state follows the settings record at
// once. A tray icon is too small for the time, so the icon carries the state's colour and the mode
// symbol, and the time goes to the tooltip.
//
// The day's segments are read from the store when the label starts and when the day turns; a
// save in between hands over the rows it wrote, and only those are looked at again, so the
// tracker's heartbeat costs the label a few records, not a query. A tick converts no time zone:
// the day's bounds are kept, and the calendar is read again with each save.
//
// A label made first from the read ahead counts the spans its worker worked out of the day's
// segments, the same seconds at every moment, until `takeRecords`, a save or the day's turn has
// it read the segments themselves.
#pragma once

#include "Activity/DailyTrackedTime.h"
#include "MenuBar/MenuBarLabelContent.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>

class ActivitySegment;
class AppSettings;
class ContinuousClockTimer;
namespace Store {
class ModelContext;
class SavedChanges;
struct ModelChanges;
} // namespace Store

class MenuBarLabel : public QObject {
    Q_OBJECT
public:
    enum class FirstCount { records, readAheadSpans };

    explicit MenuBarLabel(Store::ModelContext& modelContext, QObject* parent = nullptr,
                          FirstCount first = FirstCount::records);

    // Reads the day's segments, if it still counts the read ahead's spans.
    void takeRecords();
    bool countsRecords() const { return !m_spans; }

    const MenuBarLabelContent& content() const { return m_content; }
    // Drawn when first asked for after its glyph changed: the window's copy of the label shows
    // only the time.
    QIcon icon() const;
    // "01:02:05 · Rastreamento ativado, modo rastrear".
    QString toolTip() const;
    QString accessibleValue() const { return m_content.accessibilityValue; }

    // The glyph of the tray icon for that content, drawn `size` pixels square.
    static QPixmap iconPixmap(const MenuBarLabelContent& content, int size);

signals:
    // The content changed: the time, the state or the mode.
    void changed();

private:
    void reload(FirstCount first = FirstCount::records);
    void follow(const Store::SavedChanges& changes);
    void followSegments(const Store::ModelChanges& rows);
    // Fills the index by row id the first time a save needs it, not at start-up.
    void indexSegments();
    void orderSegments();
    void recompute();
    void tick();

    Store::ModelContext& m_modelContext;
    ContinuousClockTimer* m_clock;
    TaskCalendar m_calendar;
    // The day the segments were read for; a tick outside it reads them again.
    TaskCalendar::Day m_today;
    // The segments that count towards that day, by row id, and in the order of their starts,
    // which is the order the day's total is summed in (so each tick's sort finds it sorted).
    QHash<qint64, ActivitySegment*> m_segments;
    bool m_segmentsIndexed = false;
    QList<ActivitySegment*> m_segmentsByStart;
    // Counted instead of the segments until those are read.
    std::optional<std::vector<DailyTrackedTime::Span>> m_spans;
    AppSettings* m_settings = nullptr;
    MenuBarLabelContent m_content;
    bool m_hasContent = false;
    mutable QIcon m_icon;
};
