/*
 * Paints a vertical stack of task cards straight onto one widget, with no child widgets. setTasks
 * compares the new tasks with a snapshot of the last ones and invalidates only the areas that
 * differ; painting then draws the cards that meet the exposed area. Painting, invalidation and
 * mouse hit tests share the geometry of cardRect, so they have to change together.
 */
#include "Tasks/Widgets/TodayTimeline/TodayTimelineTray.h"

#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Widgets/TodayTimeline/TodayAgendaTaskCardPainter.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

using namespace DesignSystem;

TodayTimelineTray::TodayTimelineTray(QWidget* parent) : QWidget(parent)
{
    // Move events must arrive with no button pressed, or the hover cursor would not change.
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Sem horário"));
}

void TodayTimelineTray::setTasks(const QList<IssueTask*>& tasks, IssueTask* selected,
                                 const IssueTask* timerTask, const TaskCardAppearance& appearance,
                                 const QTimeZone& zone)
{
    QList<TodayTimelineBoard::TaskFace> faces;
    faces.reserve(tasks.size());
    for (const IssueTask* task : tasks)
        faces.append(TodayTimelineBoard::TaskFace::of(*task));
    const bool whole =
        appearance != m_appearance || zone != m_zone || tasks.size() != m_tasks.size();
    QRegion changed;
    // Equal sizes are guaranteed here, since a different count sets whole, so the old lists can be
    // indexed by i. Tasks may be edited in place, so the same pointer can still need a repaint;
    // the stored face reveals that.
    for (qsizetype i = 0; !whole && i < tasks.size(); ++i) {
        if (tasks[i] != m_tasks[i] || faces[i] != m_faces[i] ||
            (tasks[i] == selected) != (m_tasks[i] == m_selected) ||
            (tasks[i] == timerTask) != (m_tasks[i] == m_timerTask))
            // A card's shadow reaches past its frame.
            changed += cardRect(int(i)).adjusted(0, -16, 0, 16).toAlignedRect();
    }
    m_tasks = tasks;
    m_faces = std::move(faces);
    m_selected = selected;
    m_timerTask = timerTask;
    m_appearance = appearance;
    m_zone = zone;
    const int rows = int(tasks.size());
    // Three cards give 3 * 66 + 4 = 202, and the last one ends at 8 + 2 * 66 + 56 = 196, leaving 6
    // pixels for its shadow.
    setMinimumHeight(rows == 0 ? 40 : rows * (cardHeight + spacing) + 4);
    if (whole)
        update();
    else
        update(changed);
}

QRectF TodayTimelineTray::cardRect(int index) const
{
    return QRectF(0, 8 + index * (cardHeight + spacing), width(), cardHeight);
}

void TodayTimelineTray::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    if (m_tasks.isEmpty()) {
        painter.setFont(textFont(TextStyle::callout));
        painter.setPen(SystemColor::secondaryLabel().resolve(scheme));
        painter.drawText(rect().adjusted(0, 8, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, emptyText);
        return;
    }
    // Only the cards in the exposed area: the tray scrolls, and a day may hold hundreds.
    // A card's shadow reaches past its frame.
    const QRect exposed = event->rect().adjusted(0, -16, 0, 16);
    // Inverts cardRect: an exposed span of 100 to 199 widens to 84 to 215, giving rows 76 / 66 = 1
    // to 207 / 66 = 3, then capped at the last card.
    const int first = std::max(0, (exposed.top() - 8) / (cardHeight + spacing));
    const int last =
        std::min(int(m_tasks.size()) - 1, (exposed.bottom() - 8) / (cardHeight + spacing));
    for (int i = first; i <= last; ++i) {
        TodayAgendaTaskCardPainter::Look look;
        look.isSelected = m_tasks[i] == m_selected;
        look.isTimerActive = m_tasks[i] == m_timerTask;
        look.cornerRadius = 12;
        look.appearance = m_appearance;
        TodayAgendaTaskCardPainter::paint(painter, *m_tasks[i], cardRect(i).adjusted(2, 0, -2, 0),
                                          look, m_zone, scheme);
    }
}

void TodayTimelineTray::mouseMoveEvent(QMouseEvent* event)
{
    bool over = false;
    for (int i = 0; i < m_tasks.size(); ++i)
        over = over || cardRect(i).contains(event->position());
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TodayTimelineTray::mouseReleaseEvent(QMouseEvent* event)
{
    // The gaps between cards belong to no card, so a release there selects nothing.
    for (int i = 0; i < m_tasks.size(); ++i) {
        if (cardRect(i).contains(event->position())) {
            emit taskSelected(m_tasks[i]);
            return;
        }
    }
}

#include "moc_TodayTimelineTray.cpp"
