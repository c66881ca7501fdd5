#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/TaskStatus.h"

#include <gtest/gtest.h>

// A raw value refers to its case's literal; changing the string it gave changes that string
// alone, never the case or the next raw value.
TEST(RawValueEnum, ARawValueChangedChangesThatStringAlone)
{
    QString changed = rawValue(TaskStatus::today);
    const QString kept = changed;
    changed[0] = u'h';
    changed += u"!";
    EXPECT_EQ(changed, u"hoje!");
    EXPECT_EQ(kept, u"Hoje");
    EXPECT_EQ(rawValue(TaskStatus::today), u"Hoje");
    EXPECT_EQ(fromRaw<TaskStatus>(rawValue(TaskStatus::today)), TaskStatus::today);
    const QString value = rawValue(TaskStatus::completed);
    EXPECT_FALSE(value.isNull());
    EXPECT_EQ(value.utf16()[value.size()], 0) << "ends as C strings do";
    EXPECT_EQ(value.toUtf8(), "Concluidos");
}
