// The painted grid copies its cards and dividers from kept pictures from their second showing
// on. In every mode and appearance those copies land on exactly the pixels of the cards drawn
// straight; and after a change of what a card shows, of the selection, the appearance or the
// width, a grid that kept pictures paints exactly what a grid built afresh paints. Cells and
// outlines painted a few rows at a time cover the pixels of one paint.
#include "Calendar/Widgets/CalendarCardPictures.h"
#include "Calendar/Widgets/CalendarGridView.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/StripFill.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/IssueTask.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using DesignSystem::ColorScheme;
using TestSupport::inSaoPaulo;
using TestSupport::saoPauloCalendar;

namespace gridpaint {

// Gives São Paulo time, and midnight when no hour is passed, so december(16) can stand for the day
// itself.
QDateTime december(int day, int hour = 0, int minute = 0)
{
    return inSaoPaulo(2026, 12, day, hour, minute);
}

// Builds the same meetings and tasks from plain arithmetic on the index, so two grids made from
// the same input can be compared pixel by pixel.
class CalendarGridPaintTest : public ::testing::Test {
protected:
    CalendarGridPaintTest()
    {
        // Meetings with short, long and declined titles, all-day ones and crowded hours over
        // a week; tasks of every priority, timed and date-only.
        for (int i = 0; i < 60; ++i) {
            CalendarEventSummary event;
            event.id = QStringLiteral("e%1").arg(i);
            event.title = i % 5 == 0
                              ? QStringLiteral("Planejamento trimestral com a diretoria %1").arg(i)
                              : QStringLiteral("Reunião %1").arg(i);
            // The same remainder sets the day below, so every declined meeting falls on 13 + 3,
            // the 16th, which is the day the day mode shows.
            if (i % 7 == 3)
                event.participationStatus = CalendarParticipationStatus::declined;
            event.isAllDay = i % 9 == 0;
            // For e16 this gives day 13 + 2, hour 8 + 6 and minute 208 % 60, so 15 December at
            // 14:28.
            event.start = december(13 + i % 7, 8 + i % 10, (i * 13) % 60);
            event.end = event.start->addSecs(event.isAllDay ? 86400 : 1800);
            events.append(event);
        }
        for (int i = 0; i < 30; ++i) {
            IssueTask::Fields fields =
                records.taskFields(QStringLiteral("Tarefa %1 do dia").arg(i));
            // The remainder that picks the priority also picks the date-only tasks below, so those
            // all have raw value 0 and the timed ones have 1 to 3.
            fields.priorityRawValue = rawValue(TaskPriority(i % 4));
            const QDateTime at = december(13 + i % 7, 9 + i % 8, (i * 17) % 60);
            if (i % 4 == 0)
                fields.scheduledDayKey = at.date().toString(Qt::ISODate);
            else
                fields.scheduledAt = at;
            tasks.append(records.task(fields));
        }
    }

    // Starts from the week of the 13th to the 19th and adapts it. Day mode narrows events and
    // tasks to the 16th; month mode keeps both lists whole and replaces the days with the 22 from
    // the 10th to the 31st.
    CalendarGridScene::Input input(CalendarDisplayMode mode) const
    {
        CalendarGridScene::Input made;
        // Fixed at noon on the 16th, so nothing that depends on the current time can differ
        // between two paintings.
        made.now = december(16, 12);
        for (int day = 13; day <= 19; ++day)
            made.days.append(december(day));
        made.events = events;
        made.tasks = tasks;
        if (mode == CalendarDisplayMode::day) {
            made.events =
                CalendarPlacementRules::eventsForDay(events, december(16), saoPauloCalendar);
            made.tasks = CalendarPlacementRules::tasksForDay(tasks, december(16), saoPauloCalendar);
            made.days = {december(16)};
        }
        if (mode == CalendarDisplayMode::month) {
            made.days.clear();
            for (int day = 10; day <= 31; ++day)
                made.days.append(december(day));
        }
        return made;
    }

    // Holds what a test may vary apart from the records themselves. A changed grid and a fresh one
    // are both set up from the same Look, which makes their pictures comparable.
    struct Look {
        CalendarDisplayMode mode = CalendarDisplayMode::week;
        ColorScheme scheme = ColorScheme::light;
        int width = 1200;
        std::optional<QString> selectedEvent = QStringLiteral("e16");
        std::optional<QString> selectedTask;
    };

    std::unique_ptr<CalendarGridView> grid(const Look& look,
                                           const CalendarGridScene::Input& in) const
    {
        auto made = std::make_unique<CalendarGridView>(saoPauloCalendar, true);
        made->setPalette(DesignSystem::appPalette(look.scheme));
        // The height of 600 is provisional. The content is laid out for a width, and only then can
        // heightForWidth tell the height the grid needs, so it is resized once more.
        made->resize(look.width, 600);
        made->setContent(look.mode, in, look.selectedEvent, look.selectedTask);
        made->resize(look.width, made->heightForWidth(look.width));
        return made;
    }

    // The grid over the window's colour, as the screen shows it.
    static QImage painted(CalendarGridView& grid, ColorScheme scheme)
    {
        // Each call counts as one showing of the grid, which is what decides whether it draws its
        // cards or keeps pictures of them.
        QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(DesignSystem::appPalette(scheme).color(QPalette::Window));
        // DrawChildren alone leaves out the widget's window background, so the colour filled above
        // shows through.
        grid.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // The store comes first because records is built on it, and both outlive the task pointers
    // kept in tasks.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, december(1, 9)};
    CalendarPlacementRules::Events events;
    CalendarPlacementRules::Tasks tasks;
};

TEST_F(CalendarGridPaintTest, KeptPicturesLandOnThePixelsOfCardsDrawnStraight)
{
    for (const CalendarDisplayMode mode :
         {CalendarDisplayMode::day, CalendarDisplayMode::week, CalendarDisplayMode::month}) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            SCOPED_TRACE(rawValue(mode).toStdString() +
                         (scheme == ColorScheme::dark ? " dark" : " light"));
            Look look;
            look.mode = mode;
            look.scheme = scheme;
            look.selectedTask = tasks[5]->stableID();
            // One view has to serve all three showings: the first draws, the second makes the
            // pictures and the third uses them.
            auto view = grid(look, input(mode));
            const QImage straight = painted(*view, scheme);
            EXPECT_EQ(view->cardPictures().keptCount(), 0) << "the first showing is drawn";
            painted(*view, scheme);
            // Without this check the comparison below could succeed with no picture ever used.
            ASSERT_GT(view->cardPictures().keptCount(), 0) << "the second keeps pictures";
            EXPECT_EQ(painted(*view, scheme), straight);
        }
    }
}

TEST_F(CalendarGridPaintTest, AChangedGridPaintsWhatAGridBuiltAfreshPaints)
{
    // The list holds const pointers, but two cases edit the task in place. Those edits last into
    // later cases, which does no harm, as each case builds its grids anew.
    IssueTask* renamed = const_cast<IssueTask*>(tasks[5]);
    // A case changes either the look or the record; the empty function is skipped in the loop.
    const struct {
        const char* change;
        std::function<void(Look&)> look;
        std::function<void()> edit;
    } cases[] = {
        {"the event selected", [](Look& l) { l.selectedEvent = QStringLiteral("e23"); }, {}},
        {"a task selected", [&](Look& l) { l.selectedTask = tasks[9]->stableID(); }, {}},
        {"a title", {}, [&] { renamed->setTitle(QStringLiteral("Revisar a proposta nova")); }},
        {"the priority", {}, [&] { renamed->setPriority(TaskPriority::urgent); }},
        {"the appearance", [](Look& l) { l.scheme = ColorScheme::dark; }, {}},
        {"the width", [](Look& l) { l.width = 1333; }, {}},
        {"the mode", [](Look& l) { l.mode = CalendarDisplayMode::month; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Look look;
        auto view = grid(look, input(look.mode));
        // Three showings put the old cards into kept pictures and use them, so a picture that
        // wrongly survives the change would show up.
        for (int showing = 0; showing < 3; ++showing)
            painted(*view, look.scheme);
        if (c.look)
            c.look(look);
        if (c.edit)
            c.edit();
        // Repeats the steps of grid() on the existing view: palette, width, content, then the
        // height for that content.
        view->setPalette(DesignSystem::appPalette(look.scheme));
        view->resize(look.width, view->height());
        view->setContent(look.mode, input(look.mode), look.selectedEvent, look.selectedTask);
        view->resize(look.width, view->heightForWidth(look.width));
        QImage kept;
        // Only the last showing is compared, when the pictures have been kept again after the
        // change.
        for (int showing = 0; showing < 3; ++showing)
            kept = painted(*view, look.scheme);
        auto fresh = grid(look, input(look.mode));
        // The fresh grid is painted once, so its cards are drawn straight and serve as the
        // reference.
        EXPECT_EQ(kept, painted(*fresh, look.scheme));
    }
}

TEST_F(CalendarGridPaintTest, CellsAndOutlinePaintedInStripsCoverThePixelsOfOnePaint)
{
    Look look;
    look.width = 1400;
    auto view = grid(look, input(look.mode));
    const QColor window = DesignSystem::appPalette(look.scheme).color(QPalette::Window);
    // The week's cells and their edges, at fractional columns, translucent; then its outline.
    const auto paintGrid = [&](const QTransform& transform, bool inStrips) {
        // Twice the view's size in each direction, so the case scaled by two still fits.
        QImage image(view->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(window);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(transform);
        // The image's area in the painter's own coordinates, which tells paintInStrips what can be
        // visible. For the turned case it is the rectangle around the tilted area.
        const QRectF whole = transform.inverted().mapRect(QRectF(image.rect()));
        const auto paint = [&](const QRectF& shape, const std::function<void()>& draw) {
            if (inStrips)
                DesignSystem::paintInStrips(painter, shape, whole, draw);
            else
                draw();
        };
        for (const CalendarGridScene::Area& area : view->scene().areas()) {
            if (area.kind != CalendarGridScene::AreaKind::hourCell &&
                area.kind != CalendarGridScene::AreaKind::untimedCell)
                continue;
            paint(area.rect, [&] {
                // The low alpha makes mistakes visible: a pixel covered by two strips would come
                // out darker, and one missed by both would stay lighter.
                painter.fillRect(area.rect, QColor(60, 60, 67, 20));
                painter.fillRect(
                    QRectF(area.rect.right() - 1, area.rect.top(), 1, area.rect.height()),
                    QColor(60, 60, 67, 37));
            });
        }
        const QRectF outlined(QPointF(), view->scene().size());
        paint(outlined,
              [&] { DesignSystem::strokeInside(painter, outlined, 8, QColor(60, 60, 67, 70), 1); });
        return image;
    };
    // The cases place strip borders on whole pixels, between pixels and at an angle. At one and a
    // half the shift is applied before the scale, so 0.5 and 0.3 become 0.75 and 0.45 of a pixel.
    const struct {
        const char* painter;
        QTransform transform;
    } cases[] = {
        {"unmoved", QTransform()},
        {"moved by whole pixels", QTransform::fromTranslate(3, -40)},
        {"moved within a pixel", QTransform::fromTranslate(0.25, 0.7)},
        {"at twice the pixels", QTransform::fromScale(2, 2)},
        {"at one and a half", QTransform::fromScale(1.5, 1.5).translate(0.5, 0.3)},
        {"turned", QTransform().rotate(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.painter);
        EXPECT_EQ(paintGrid(c.transform, true), paintGrid(c.transform, false));
    }
}

} // namespace gridpaint
