// What the Bible page's model says when a reader acts, on the shipped corpus: each part of its
// state has its own signal, raised once for each part an action changed (and once more for a
// part a read answered later), so a view refreshes only for what it draws.
#include "BibleWorkspaceWorld.h"

#include <QSignalSpy>

#include <map>

namespace featuresignals {

using BibleKit::BibleReference;
using namespace BibleTesting;

using ModelSignal = void (BibleFeatureModel::*)();

const std::map<QString, ModelSignal>& modelSignals()
{
    static const std::map<QString, ModelSignal> byName{
        {QStringLiteral("phase"), &BibleFeatureModel::phaseChanged},
        {QStringLiteral("translations"), &BibleFeatureModel::translationsChanged},
        {QStringLiteral("chapter"), &BibleFeatureModel::chapterChanged},
        {QStringLiteral("selection"), &BibleFeatureModel::selectionChanged},
        {QStringLiteral("evidence"), &BibleFeatureModel::evidenceChanged},
        {QStringLiteral("wordStudy"), &BibleFeatureModel::wordStudyChanged},
        {QStringLiteral("glosses"), &BibleFeatureModel::glossesChanged},
        {QStringLiteral("velmo"), &BibleFeatureModel::velmoChanged},
        {QStringLiteral("search"), &BibleFeatureModel::searchChanged},
        {QStringLiteral("operationError"), &BibleFeatureModel::operationErrorChanged},
    };
    return byName;
}

// Every signal of the model, counted from when it is made.
class SignalCounts {
public:
    explicit SignalCounts(BibleFeatureModel& model)
    {
        for (const auto& [name, signal] : modelSignals())
            m_spies.emplace(name, std::make_unique<QSignalSpy>(&model, signal));
    }

    // The signals raised at all, by name, with how often.
    std::map<QString, qsizetype> raised() const
    {
        std::map<QString, qsizetype> counts;
        for (const auto& [name, spy] : m_spies)
            if (spy->count() > 0)
                counts.emplace(name, spy->count());
        return counts;
    }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
};

std::string describe(const std::map<QString, qsizetype>& counts)
{
    QStringList parts;
    for (const auto& [name, count] : counts)
        parts << name + u'=' + QString::number(count);
    return parts.join(QStringLiteral(", ")).toStdString();
}

struct ActionCase {
    const char* name;
    std::function<void(BibleWorkspaceWorld&)> before;
    std::function<void(BibleWorkspaceWorld&)> act;
    // Raised by the action itself, before any read answered.
    std::map<QString, qsizetype> atOnce;
    // Raised in all once every read it started has answered.
    std::map<QString, qsizetype> settled;
};

BibleReference john(qint64 chapter, qint64 verse)
{
    return BibleReference(QStringLiteral("JHN"), chapter, verse);
}

// Until nothing loads; the reads ahead, answered on the turns after, are in too.
void settle(BibleWorkspaceWorld& world)
{
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const BibleFeatureModel& model = *world.model;
            return !model.isChapterLoading() && !model.isEvidenceLoading() &&
                   !model.isWordStudyLoading();
        },
        TestSupport::patienceMs));
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// A loaded page over the shipped corpus, skipped without it.
template <class Fixture> class ShippedPage : public Fixture {
protected:
    void SetUp() override
    {
        if (!hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        ASSERT_TRUE(shippedEngine().ok()) << shippedEngine().error().description().toStdString();
        world.loadedPage();
        settle(world);
    }

    BibleWorkspaceWorld world;
};

using BibleFeatureSignalsTest = ShippedPage<::testing::TestWithParam<ActionCase>>;
using BiblePagePartsTest = ShippedPage<::testing::Test>;

TEST_P(BibleFeatureSignalsTest, EachChangedPartIsSaidOnce)
{
    const ActionCase& action = GetParam();
    if (action.before) {
        action.before(world);
        settle(world);
    }
    SignalCounts counts(*world.model);
    action.act(world);
    EXPECT_EQ(counts.raised(), action.atOnce) << "at once: " << describe(counts.raised());
    settle(world);
    EXPECT_EQ(counts.raised(), action.settled) << "settled: " << describe(counts.raised());
}

INSTANTIATE_TEST_SUITE_P(
    Actions, BibleFeatureSignalsTest,
    ::testing::Values(
        // The verse asks for its evidence, then for the study of its first word.
        ActionCase{"FirstVerseSelected",
                   {},
                   [](BibleWorkspaceWorld& world) { world.page->toggleVerse(john(1, 3)); },
                   {{QStringLiteral("selection"), 1},
                    {QStringLiteral("evidence"), 1},
                    {QStringLiteral("glosses"), 1}},
                   {{QStringLiteral("selection"), 1},
                    {QStringLiteral("evidence"), 2},
                    {QStringLiteral("wordStudy"), 2},
                    {QStringLiteral("glosses"), 1}}},
        // The study of the earlier verse's word goes with its evidence, in one signal each.
        ActionCase{"AnotherVerseAdded",
                   [](BibleWorkspaceWorld& world) { world.page->toggleVerse(john(1, 3)); },
                   [](BibleWorkspaceWorld& world) { world.page->toggleVerse(john(1, 4)); },
                   {{QStringLiteral("selection"), 1},
                    {QStringLiteral("evidence"), 1},
                    {QStringLiteral("wordStudy"), 1},
                    {QStringLiteral("glosses"), 1}},
                   {{QStringLiteral("selection"), 1},
                    {QStringLiteral("evidence"), 2},
                    {QStringLiteral("wordStudy"), 3},
                    {QStringLiteral("glosses"), 1}}},
        ActionCase{"LastVerseDeselected",
                   [](BibleWorkspaceWorld& world) { world.page->toggleVerse(john(1, 3)); },
                   [](BibleWorkspaceWorld& world) { world.page->toggleVerse(john(1, 3)); },
                   {{QStringLiteral("selection"), 1},
                    {QStringLiteral("evidence"), 1},
                    {QStringLiteral("wordStudy"), 1},
                    {QStringLiteral("glosses"), 1}},
                   {{QStringLiteral("selection"), 1},
                    {QStringLiteral("evidence"), 1},
                    {QStringLiteral("wordStudy"), 1},
                    {QStringLiteral("glosses"), 1}}},
        // Nothing selected: the chapter alone, as it starts loading and as it arrives.
        ActionCase{"AChapterFarAway",
                   {},
                   [](BibleWorkspaceWorld& world) { world.page->chooseChapter(5); },
                   {{QStringLiteral("chapter"), 1}},
                   {{QStringLiteral("chapter"), 2}, {QStringLiteral("glosses"), 1}}},
        // The next and the previous chapter were read ahead: at once, in one signal.
        ActionCase{"TheNextChapter",
                   {},
                   [](BibleWorkspaceWorld& world) { world.page->stepChapter(1); },
                   {{QStringLiteral("chapter"), 1}, {QStringLiteral("glosses"), 1}},
                   {{QStringLiteral("chapter"), 1}, {QStringLiteral("glosses"), 1}}},
        ActionCase{"ThePreviousChapter",
                   [](BibleWorkspaceWorld& world) { world.page->chooseChapter(5); },
                   [](BibleWorkspaceWorld& world) { world.page->stepChapter(-1); },
                   {{QStringLiteral("chapter"), 1}, {QStringLiteral("glosses"), 1}},
                   {{QStringLiteral("chapter"), 1}, {QStringLiteral("glosses"), 1}}},
        ActionCase{
            "SearchTyped",
            {},
            [](BibleWorkspaceWorld& world) { world.page->setSearchText(QStringLiteral("amor")); },
            {{QStringLiteral("search"), 1}},
            {{QStringLiteral("search"), 1}}}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

// The page hands a view the signals of the parts it draws, and only those.
TEST_F(BiblePagePartsTest, AViewIsRefreshedForThePartsItDrawsOnly)
{
    using Part = BibleWorkspacePage::Part;
    QObject view;
    int chapterRefreshes = 0;
    int searchRefreshes = 0;
    world.page->connectParts(Part::chapter | Part::hover, &view, [&] { ++chapterRefreshes; });
    world.page->connectParts(Part::search, &view, [&] { ++searchRefreshes; });
    world.page->setSearchText(QStringLiteral("luz"));
    EXPECT_EQ(chapterRefreshes, 0);
    EXPECT_EQ(searchRefreshes, 1);
    world.page->setHoveredReference(john(1, 4));
    EXPECT_EQ(chapterRefreshes, 1);
    world.page->chooseChapter(5);
    world.waitForChapter(QStringLiteral("JHN"), 5);
    EXPECT_EQ(chapterRefreshes, 3) << "once as it starts, once as it arrives";
    EXPECT_EQ(searchRefreshes, 1);
}

} // namespace featuresignals
