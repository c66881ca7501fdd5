#include "MenuBar/Widgets/MenuBarLabel.h"

#include "Activity/DailyTrackedTime.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "MenuBar/MenuBarRecords.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Async/ContinuousClockTimer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/ModelContext.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

using namespace std::chrono_literals;

MenuBarLabel::MenuBarLabel(Store::ModelContext& modelContext, QObject* parent, FirstCount first)
    : QObject(parent), m_modelContext(modelContext), m_clock(new ContinuousClockTimer(this)),
      m_calendar(TaskCalendar::current())
{
    connect(&m_modelContext, &Store::ModelContext::savedChanges, this, &MenuBarLabel::follow);
    connect(m_clock, &ContinuousClockTimer::timeout, this, &MenuBarLabel::tick);
    reload(first);
    m_clock->start(1s);
}

QString MenuBarLabel::toolTip() const
{
    return m_content.title + QStringLiteral(" · ") + m_content.stateText + QStringLiteral(", ") +
           m_content.modeText;
}

void MenuBarLabel::takeRecords()
{
    if (m_spans)
        reload();
}

void MenuBarLabel::reload(FirstCount first)
{
    m_calendar = TaskCalendar::current();
    m_today = m_calendar.dayContaining(m_modelContext.clock().now());
    m_segments.clear();
    m_segmentsIndexed = false;
    m_segmentsByStart.clear();
    m_spans.reset();
    if (first == FirstCount::readAheadSpans)
        m_spans = MenuBarRecords::prefetchedCountedSpans(m_modelContext, m_today);
    if (!m_spans) {
        m_segmentsByStart = MenuBarRecords::activitySegments(m_modelContext, m_today);
        std::reverse(m_segmentsByStart.begin(), m_segmentsByStart.end()); // latest first
        orderSegments();
    }
    m_settings = MenuBarRecords::settingsRecord(m_modelContext);
    recompute();
}

void MenuBarLabel::follow(const Store::SavedChanges& changes)
{
    if (m_spans) {
        reload(); // the segments themselves, as the save left them
        return;
    }
    // A changed time zone moves the day's bounds; the day is then read afresh.
    m_calendar = TaskCalendar::current();
    const TaskCalendar::Day today = m_calendar.dayContaining(m_modelContext.clock().now());
    if (today.startMs != m_today.startMs || today.endMs != m_today.endMs) {
        reload();
        return;
    }
    if (changes.touches(AppSettings::entity().name))
        m_settings = MenuBarRecords::settingsRecord(m_modelContext);
    followSegments(changes.of<ActivitySegment>());
    recompute();
}

// The records are the context's own, so a saved edit of one held here is already in it; what
// can change is which segments count towards the day.
void MenuBarLabel::followSegments(const Store::ModelChanges& rows)
{
    indexSegments();
    // A pending segment read with the day and rolled back since has left the context.
    const qsizetype held = m_segments.size();
    for (const ActivitySegment* segment : std::as_const(m_segmentsByStart)) {
        if (!segment->modelContext() || segment->isDeleted())
            m_segments.remove(segment->rowId());
    }
    if (rows.isEmpty() && m_segments.size() == held)
        return;
    for (const qint64 rowId : rows.deleted)
        m_segments.remove(rowId);
    for (const QSet<qint64>* written : {&rows.inserted, &rows.changed}) {
        for (const qint64 rowId : *written) {
            ActivitySegment* segment = m_modelContext.object<ActivitySegment>(rowId);
            if (!segment || !MenuBarRecords::countsTowards(*segment, m_today)) {
                m_segments.remove(rowId);
                continue;
            }
            if (!m_segments.contains(rowId))
                m_segmentsByStart.append(segment); // usually the latest start: still in order
            m_segments.insert(rowId, segment);
        }
    }
    m_segmentsByStart.removeIf(
        [this](const ActivitySegment* segment) { return !m_segments.contains(segment->rowId()); });
    orderSegments();
}

void MenuBarLabel::indexSegments()
{
    if (m_segmentsIndexed)
        return;
    m_segments.reserve(m_segmentsByStart.size());
    for (ActivitySegment* segment : std::as_const(m_segmentsByStart))
        m_segments.insert(segment->rowId(), segment);
    m_segmentsIndexed = true;
}

void MenuBarLabel::orderSegments()
{
    const auto startsFirst = [](const ActivitySegment* a, const ActivitySegment* b) {
        return a->startedAt().toMSecsSinceEpoch() < b->startedAt().toMSecsSinceEpoch();
    };
    if (!std::is_sorted(m_segmentsByStart.cbegin(), m_segmentsByStart.cend(), startsFirst))
        std::stable_sort(m_segmentsByStart.begin(), m_segmentsByStart.end(), startsFirst);
}

void MenuBarLabel::tick()
{
    // Each second is measured from the end of the last one, as a sleep in a loop would be.
    m_clock->start(1s);
    if (!m_today.contains(m_modelContext.clock().now()))
        reload(); // past midnight: yesterday's segments no longer count, today's may not be read
    else
        recompute();
}

void MenuBarLabel::recompute()
{
    const QDateTime now = m_modelContext.clock().now();
    const qint64 seconds = m_spans ? DailyTrackedTime::seconds(*m_spans, m_today, now)
                                   : DailyTrackedTime::seconds(m_segmentsByStart, m_today, now);
    MenuBarLabelContent next =
        MenuBarLabelContent::make(seconds, MenuBarRecords::trackingSettings(m_settings));
    if (next == m_content && m_hasContent)
        return;
    if (next.dotColor != m_content.dotColor || next.modeSymbol != m_content.modeSymbol)
        m_icon = QIcon();
    m_content = std::move(next);
    m_hasContent = true;
    emit changed();
}

QIcon MenuBarLabel::icon() const
{
    if (m_icon.isNull()) {
        for (const int size : {16, 22, 24, 32, 44, 64})
            m_icon.addPixmap(iconPixmap(m_content, size));
    }
    return m_icon;
}

// A disc in the state's colour with the mode symbol cut out of it in white: readable at tray
// size on light and dark panels alike.
QPixmap MenuBarLabel::iconPixmap(const MenuBarLabelContent& content, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    const auto scheme = DesignSystem::colorSchemeOf(QGuiApplication::palette());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(content.dotColor.resolve(scheme));
    const QRectF disc = QRectF(0, 0, size, size).adjusted(1, 1, -1, -1);
    painter.drawEllipse(disc);
    const qreal glyph = disc.width() * 0.6;
    DesignSystem::paintSymbol(
        painter, QRectF(disc.center() - QPointF(glyph, glyph) / 2, QSizeF(glyph, glyph)),
        content.modeSymbol, DesignSystem::SemanticColor::onFill().resolve(scheme));
    return pixmap;
}

#include "moc_MenuBarLabel.cpp"
