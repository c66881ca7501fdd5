// A fault in an area's registration stops the program with a message that names it, in every
// build, rather than opening the wrong page or dereferencing a missing service.
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr PageDestination diary{u"diary", u"Diário", u"book.closed", u"book.closed.fill"};
constexpr PageDestination otherDiary{u"diary", u"Outro diário", u"book", u"book.fill"};

class EmptyScreens final : public ScreenProvider {
public:
    QWidget* makePage(const TaskFilter&) override { return nullptr; }
    void showPage(const TaskFilter&) override {}
};

struct JournalInputs {};

TEST(ScreenAreasFaultsTest, ASecondClaimOfAPageIdStopsWithTheId)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScreenAreas areas;
    ScreenProvider* first = areas.add(std::make_unique<EmptyScreens>());
    ScreenProvider* second = areas.add(std::make_unique<EmptyScreens>());
    areas.addPage(diary, *first);
    EXPECT_DEATH(areas.addPage(otherDiary, *second), "page id \"diary\"");
    EXPECT_EQ(areas.providerFor(TaskFilter(diary)), first);
}

TEST(ScreenAreasFaultsTest, NeedingAServiceNoWindowProvidesStopsWithItsType)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AreaServices services;
    EXPECT_DEATH(services.need<JournalInputs>(), "JournalInputs");
    JournalInputs inputs;
    services.provide(inputs);
    EXPECT_EQ(&services.need<JournalInputs>(), &inputs);
}

} // namespace
