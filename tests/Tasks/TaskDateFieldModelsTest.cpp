/*
 * Drives the schedule and deadline field models through small scenes that stand in for the owner
 * of the edited value. A scene hands its field a getter, a setter and a validity callback; the
 * tests type text, move focus or submit, then read back the draft, the bound value, the write
 * count and the notices. Typed text is masked into a draft first, and the draft reaches the bound
 * value only once it forms a complete, valid entry. A scene's constructor calls reload, so its
 * field starts from the value it was given.
 */
#include "Tasks/Editing/TaskDateTimeFieldModel.h"
#include "Tasks/Editing/TaskScheduleFieldModel.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using TestSupport::saoPaulo;
using Field = TaskDateDrafts::Field;

namespace {

// A schedule field over a plain value, counting writes and the host's validity notices.
struct ScheduleFieldScene {
    // Declared before field because the getter and setter reach it through this. Those captures
    // also tie a scene to the place where it was built: a copy's callbacks would still use the
    // first one.
    TaskSchedule bound;
    int writes = 0;
    QList<bool> notices;
    TaskScheduleFieldModel field{QStringLiteral("Execução"),
                                 {[this] { return bound; },
                                  [this](const TaskSchedule& s) {
                                      bound = s;
                                      ++writes;
                                  }},
                                 saoPaulo,
                                 [this](bool invalid) { notices.push_back(invalid); }};

    explicit ScheduleFieldScene(TaskSchedule start = {}) : bound(start) { field.reload(); }
};

struct DeadlineFieldScene {
    std::optional<QDateTime> bound;
    int writes = 0;
    QList<bool> notices;
    TaskDateTimeFieldModel field;

    DeadlineFieldScene(std::optional<QDateTime> start, bool includesTime)
        : bound(start),
          field(QStringLiteral("Prazo"),
                {[this] { return bound; },
                 [this](const std::optional<QDateTime>& d) {
                     bound = d;
                     ++writes;
                 }},
                includesTime, saoPaulo, [this](bool invalid) { notices.push_back(invalid); })
    {
        field.reload();
    }
};

} // namespace

TEST(TaskDateFieldModels, MasksPutSeparatorsBackByPosition)
{
    // The digits are regrouped by position, so 15/3/2025 becomes 1532025 and reads 15/32/025, not
    // 15/03/2025. Digits past the eighth are cut from a date, and past the fourth from a time.
    const struct {
        QString typed;
        QString date;
        QString time;
    } cases[] = {
        {"15032025", "15/03/2025", "15:03"},
        {"150", "15/0", "15:0"},
        {"15/3/2025", "15/32/025", "15:32"},
        {"15/03/20251", "15/03/2025", "15:03"},
        {"ab", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(TaskDateDrafts::maskedDate(c.typed), c.date);
        EXPECT_EQ(TaskDateDrafts::maskedTime(c.typed), c.time);
    }
}

TEST(TaskDateFieldModels, ScheduleIsWrittenAtTheEighthDigitAndNeverBefore)
{
    ScheduleFieldScene scene;
    scene.field.setFocusedField(Field::date);
    const QStringList drafts{"1",       "15",       "15/0",      "15/03",
                             "15/03/2", "15/03/20", "15/03/202", "15/03/2025"};
    QString typed;
    for (int i = 0; i < drafts.size(); ++i) {
        typed = drafts[i];
        scene.field.editDate(typed);
        EXPECT_EQ(scene.field.dateDraft(), drafts[i]);
        // Indexes 0 to 6 hold one to seven digits and stay invalid; index 7 brings the eighth
        // digit and clears the message.
        EXPECT_EQ(scene.field.validation().has_value(), i < 7) << i;
    }
    EXPECT_EQ(scene.writes, 1);
    EXPECT_EQ(scene.bound, TaskSchedule::dateOnly(TaskScheduleDay(2025, 3, 15)));
    // Seven invalid drafts give a single true: the host hears of changes in validity, not of each
    // edit.
    EXPECT_EQ(scene.notices, (QList<bool>{true, false}));
}

TEST(TaskDateFieldModels, ScheduleRefusesAndKeepsTheSavedValue)
{
    const TaskSchedule saved = TaskSchedule::dateOnly(TaskScheduleDay(2025, 3, 20));
    const struct {
        const char* name;
        QString date;
        bool withTime;
        QString time;
        QString message;
    } cases[] = {
        {"seven digits", "15/3/2025", false, {}, TaskDateDrafts::dateMessage},
        {"a skipped time", "04/11/2018", true, "0030", TaskDateDrafts::dateTimeMessage},
        {"24:00", "15/03/2025", true, "2400", TaskDateDrafts::dateTimeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScheduleFieldScene scene(saved);
        scene.field.setFocusedField(Field::date);
        if (c.withTime) {
            scene.field.setHasTime(true);
            scene.field.editTime(c.time);
        }
        // Taken after the time steps, which can write to the bound value themselves, so the
        // comparison covers the date edit alone.
        const TaskSchedule before = scene.bound;
        scene.field.editDate(c.date);
        EXPECT_EQ(scene.bound, before);
        EXPECT_EQ(scene.field.validation(), c.message);
        // Losing focus drops the complaint about the refused draft and tells the host that the
        // field is valid again.
        scene.field.setFocusedField(std::nullopt);
        EXPECT_EQ(scene.field.validation(), std::nullopt);
        EXPECT_EQ(scene.notices.last(), false);
    }
}

TEST(TaskDateFieldModels, ScheduleTimeCheckboxAndErasing)
{
    ScheduleFieldScene scene(TaskSchedule::dateOnly(TaskScheduleDay(2025, 3, 15)));
    EXPECT_EQ(scene.field.dateDraft(), QStringLiteral("15/03/2025"));
    scene.field.setHasTime(true);
    EXPECT_EQ(scene.field.timeDraft(), QStringLiteral("09:00"));
    EXPECT_EQ(scene.bound, TaskSchedule::timed(inSaoPaulo(2025, 3, 15, 9, 0)));
    scene.field.setFocusedField(Field::time);
    // Three digits mask to 14:3, which is incomplete; the fourth digit makes 14:30 and lets the
    // write through.
    scene.field.editTime(QStringLiteral("143"));
    EXPECT_TRUE(scene.field.validation());
    scene.field.editTime(QStringLiteral("1430"));
    EXPECT_EQ(scene.bound, TaskSchedule::timed(inSaoPaulo(2025, 3, 15, 14, 30)));
    const int writes = scene.writes;
    scene.field.submit();
    EXPECT_EQ(scene.writes, writes) << "an unchanged schedule is not written again";
    scene.field.setHasTime(false);
    EXPECT_EQ(scene.field.timeDraft(), QString());
    EXPECT_EQ(scene.bound, TaskSchedule::dateOnly(TaskScheduleDay(2025, 3, 15)));
    // An erased date is a valid entry that stores no schedule, unlike a half-typed one, which is
    // refused.
    scene.field.editDate(QString());
    EXPECT_EQ(scene.bound, TaskSchedule::none());
    EXPECT_FALSE(scene.field.hasTime());
    EXPECT_FALSE(scene.field.validation());
}

TEST(TaskDateFieldModels, ScheduleFollowsOutsideChangesOnlyWhileNotTyping)
{
    ScheduleFieldScene scene;
    // Assigned directly, without the field's setter, so boundValueChanged has to announce it.
    scene.bound = TaskSchedule::timed(inSaoPaulo(2025, 3, 15, 8, 5));
    scene.field.boundValueChanged();
    EXPECT_EQ(scene.field.dateDraft(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(scene.field.timeDraft(), QStringLiteral("08:05"));
    EXPECT_TRUE(scene.field.hasTime());
    scene.field.setFocusedField(Field::date);
    scene.field.editDate(QStringLiteral("150"));
    scene.bound = TaskSchedule::none();
    scene.field.boundValueChanged();
    EXPECT_EQ(scene.field.dateDraft(), QStringLiteral("15/0"));
}

TEST(TaskDateFieldModels, DeadlineKeepsAnUnchangedInstant)
{
    // A date-only draft shows neither 14:00 nor the 30 seconds. Building the deadline again from
    // that draft would give 23:59, so submitting unchanged text must write nothing.
    const QDateTime saved = inSaoPaulo(2025, 3, 20, 14, 0, 30);
    DeadlineFieldScene scene(saved, false);
    EXPECT_EQ(scene.field.dateDraft(), QStringLiteral("20/03/2025"));
    EXPECT_EQ(scene.field.timeDraft(), QString());
    scene.field.setFocusedField(Field::date);
    scene.field.submit();
    EXPECT_EQ(scene.bound, saved);
    EXPECT_EQ(scene.writes, 0);
    scene.field.editDate(QStringLiteral("21032025"));
    EXPECT_EQ(scene.bound, inSaoPaulo(2025, 3, 21, 23, 59));
    scene.field.editDate(QString());
    EXPECT_EQ(scene.bound, std::nullopt);
}

TEST(TaskDateFieldModels, DeadlineWithTimeRefusesATimeWithoutADate)
{
    DeadlineFieldScene scene(std::nullopt, true);
    scene.field.setFocusedField(Field::time);
    scene.field.editTime(QStringLiteral("0930"));
    EXPECT_EQ(scene.field.validation(), TaskDateDrafts::dateTimeMessage);
    EXPECT_EQ(scene.writes, 0);
    // Closing the field with a refused draft sends false, so the host is not left holding a stale
    // notice.
    scene.field.disappear();
    EXPECT_EQ(scene.notices, (QList<bool>{true, false}));
}
