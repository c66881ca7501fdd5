/*
 * Checks how repeated manual corrections turn into proposed attribution rules. Each test records
 * corrections through the fixture, which keeps them in a list, and suggest passes that whole list
 * to suggestAttributionRules with a fixed clock. Corrections are grouped by what their segment can
 * be matched on and by the target they were assigned to; groups that are too small or already
 * covered by a rule drop out, and the rest are ranked by score. Scoring, candidate choice and
 * evidence samples are also tested directly, so a failure there can be told apart from one in the
 * grouping.
 */
#include "Commands/RuleSuggestions.h"
#include "AttributionWorkbench.h"
#include "Commands/AttributionRuleCommands.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/IssueTask.h"

#include <gtest/gtest.h>

using namespace IssueCommands;
using TestSupport::AttributionWorkbench;

namespace {

// Every correction's age is counted back from this fixed instant, so the results do not depend on
// the day the tests run.
const QDateTime suggestionsAsked = TestSupport::utc(2026, 3, 20, 15);

class RuleSuggestionsTest : public ::testing::Test {
protected:
    ActivitySegment* segmentOn(const std::optional<QString>& domain,
                               const QString& title = QStringLiteral("Docs"),
                               const QString& bundle = QStringLiteral("com.google.Chrome"),
                               const QString& app = QStringLiteral("Google Chrome"))
    {
        ActivitySegment::Fields fields = bench.segmentFields();
        fields.domain = domain;
        fields.windowTitleSanitized = title;
        fields.appBundleId = bundle;
        fields.appName = app;
        return bench.segment(fields);
    }
    // The defaults describe a correction that counts: a manual assignment made an hour before the
    // suggestions are asked for. Tests override one argument at a time to break a single
    // condition. Insertion order is kept in the list and matters, because the proposed text comes
    // from a group's first correction.
    AttributionCorrection* correction(ActivitySegment* segment, IssueTask* task,
                                      Project* project = nullptr, qint64 secondsBefore = 3600,
                                      const QString& reason = QStringLiteral("manual_assignment"))
    {
        AttributionCorrection::Fields fields;
        fields.segment = segment;
        fields.newTask = task;
        fields.newProject = project;
        fields.reason = reason;
        fields.createdAt = suggestionsAsked.addSecs(-secondsBefore);
        auto* made = bench.store.insert<AttributionCorrection>(fields);
        corrections.append(made);
        return made;
    }
    // Uses everything recorded so far, so a test can call it again after adding corrections and
    // watch the result change. A group needs two corrections by default, none older than seven
    // days.
    QList<AttributionRuleSuggestion> suggest(const QList<AttributionRule*>& rules = {},
                                             int minimum = 2)
    {
        return suggestAttributionRules(corrections, rules, minimum, 7, suggestionsAsked,
                                       TestSupport::saoPaulo);
    }

    AttributionWorkbench bench;
    QList<AttributionCorrection*> corrections;
};

} // namespace

TEST(SuggestionScore, FrequencyUpToSeventyPlusADecayingRecency)
{
    // The rows fit 25 points per correction, capped at 70, plus 30 points of recency that lose 3
    // per full day and stop at 0. Two corrections four days old give 50 + 18 = 68; three that are
    // eleven days old give 70 + 0. Days are elapsed 24-hour spans, not calendar dates: one minute
    // short of a day still scores 80. A missing date adds no recency, and a future one adds no
    // more than the full 30.
    const QDateTime clock = TestSupport::inSaoPauloMarch2026(20, 12);
    const struct {
        int count;
        std::optional<QDateTime> latest;
        int score;
    } cases[] = {
        {2, clock.addSecs(-60), 80},
        {2, clock.addDays(-1), 77},
        {2, clock.addDays(-1).addSecs(60), 80},
        {2, clock.addDays(-4), 68},
        {3, clock.addDays(-5), 85},
        {3, clock.addDays(-11), 70},
        {4, clock.addDays(-10), 70},
        {5, clock, 100},
        {6, clock.addDays(-2), 94},
        {1, std::nullopt, 25},
        {2, clock.addDays(3), 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(suggestionScore(c.count, c.latest, clock, TestSupport::saoPaulo), c.score);
    }
}

TEST_F(RuleSuggestionsTest, RepeatedAssignmentsOfOneKindToOneTargetAreProposed)
{
    IssueTask* task = bench.records.task(QStringLiteral("Privacidade"));
    correction(segmentOn(QStringLiteral(" Docs.Google.com ")), task, nullptr, 7200);
    EXPECT_TRUE(suggest().isEmpty()) << "one correction is not enough";

    correction(segmentOn(QStringLiteral("DOCS.GOOGLE.COM"), QStringLiteral("Outra")), task);
    correction(segmentOn(QStringLiteral("docs.google.com")), task);
    const QList<AttributionRuleSuggestion> suggestions = suggest();
    ASSERT_EQ(suggestions.size(), 1);
    const AttributionRuleSuggestion& found = suggestions.first();
    EXPECT_EQ(found.field, AttributionRuleField::domain);
    // Trimmed, but with its capitals kept, although the three domains were grouped without regard
    // to case.
    EXPECT_EQ(found.matchText, "Docs.Google.com") << "as the first correction's segment has it";
    EXPECT_EQ(found.task, task);
    EXPECT_EQ(found.project, nullptr);
    EXPECT_EQ(found.occurrenceCount, 3);
    EXPECT_DOUBLE_EQ(found.confidence, 0.94);
    // Three corrections reach the frequency cap of 70, and an hour-old latest one adds the full
    // 30.
    EXPECT_EQ(found.score, 100);
    EXPECT_EQ(found.latestCorrectionAt, suggestionsAsked.addSecs(-3600));
    // Samples, unlike groups, are told apart by case, so the first and third both stay.
    EXPECT_EQ(found.evidenceSamples,
              (QStringList{"Docs.Google.com - Docs", "DOCS.GOOGLE.COM - Outra",
                           "docs.google.com - Docs"}));
}

TEST_F(RuleSuggestionsTest, CorrectionsThatCannotTeachAreSkipped)
{
    IssueTask* task = bench.records.task(QStringLiteral("Privacidade"));
    IssueTask* other = bench.records.task(QStringLiteral("Outra"));
    IssueTask* deleted = bench.records.task(QStringLiteral("Apagada"));
    Project* project = bench.records.project(QStringLiteral("Horavist"));
    const auto domain = QStringLiteral("github.com");
    // The one correction that counts for this task. The too-old one, the two with other reasons
    // and the one whose segment is removed share its domain and task, so accepting any of them
    // would make a pair and yield a suggestion.
    correction(segmentOn(domain), task);
    correction(segmentOn(domain), other);
    correction(segmentOn(domain), task, nullptr, 7 * 86400 + 1);
    correction(segmentOn(domain), task, nullptr, 60, QStringLiteral("clear_assignment"));
    correction(segmentOn(domain), task, nullptr, 60, QStringLiteral("manual_correction"));
    correction(nullptr, task);
    correction(segmentOn(std::nullopt, {}, QStringLiteral(" "), {}), task);
    correction(segmentOn(domain), deleted);
    correction(segmentOn(domain), deleted, project);
    ActivitySegment* gone = segmentOn(domain);
    correction(gone, task);
    bench.store.context().remove(gone);
    // Removed only after the corrections were made, so they still refer to a task that is gone.
    // One of them has no other target left; the other falls back to its project, which is a single
    // correction and not yet enough.
    bench.store.context().remove(deleted);
    EXPECT_TRUE(suggest().isEmpty());

    correction(segmentOn(domain), task, nullptr, 7 * 86400);
    EXPECT_EQ(suggest().size(), 1) << "exactly seven days old still counts";
    // Pairs with the earlier correction that named both the deleted task and this project. The
    // domain is the same as in the task's group, so the target alone separates the two
    // suggestions.
    correction(segmentOn(domain), nullptr, project);
    const QList<AttributionRuleSuggestion> byProject = suggest();
    ASSERT_EQ(byProject.size(), 2) << "the deleted task's correction counts for its project";
}

TEST_F(RuleSuggestionsTest, SegmentsAreLearnedByDomainThenBundleThenAppThenProfile)
{
    // Domain, bundle and app name are blank or absent, which leaves the profile as the last field
    // to learn from. With no title either, there is nothing to build a sample from.
    ActivitySegment::Fields profileOnly = bench.segmentFields();
    profileOnly.domain = std::nullopt;
    profileOnly.appBundleId = QStringLiteral("  ");
    profileOnly.appName = QString();
    profileOnly.browserProfileName = QStringLiteral(" Trabalho ");
    profileOnly.windowTitleSanitized = QString();
    // A blank value is passed over in favour of the next field. Domain and profile are proposed
    // trimmed, while bundle and app name keep their spaces, as in " b.id" and "Zoom ". Samples are
    // trimmed throughout and show the app's name even when the bundle is the field being matched.
    const struct {
        const char* what;
        ActivitySegment* segment;
        std::optional<AttributionRuleField> field;
        const char* text;
        QStringList samples;
    } cases[] = {
        {"domain before bundle",
         segmentOn(QStringLiteral(" a.com ")),
         AttributionRuleField::domain,
         "a.com",
         {"a.com - Docs"}},
        {"bundle untrimmed",
         segmentOn(std::nullopt, QStringLiteral(" T "), QStringLiteral(" b.id")),
         AttributionRuleField::bundleID,
         " b.id",
         {"Google Chrome - T"}},
        {"app name",
         segmentOn(QStringLiteral(" "), {}, {}, QStringLiteral("Zoom ")),
         AttributionRuleField::appName,
         "Zoom ",
         {"Zoom"}},
        {"profile",
         bench.segment(profileOnly),
         AttributionRuleField::browserProfile,
         "Trabalho",
         {}},
        {"nothing", segmentOn(std::nullopt, {}, {}, {}), std::nullopt, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto candidate = preferredSuggestionCandidate(*c.segment);
        // Stops the test on a mismatch, so the expected field is dereferenced only when it is
        // present.
        ASSERT_EQ(candidate.has_value(), c.field.has_value());
        if (candidate) {
            EXPECT_EQ(candidate->field, *c.field);
            EXPECT_EQ(candidate->matchText, c.text);
        }
        QStringList samples;
        appendEvidenceSample(*c.segment, samples);
        appendEvidenceSample(*c.segment, samples);
        EXPECT_EQ(samples, c.samples) << "once, and nothing when empty";
    }
}

TEST_F(RuleSuggestionsTest, CoveredGroupsAreDroppedAndTheRestRankedByScoreThenText)
{
    IssueTask* task = bench.records.task(QStringLiteral("Privacidade"));
    for (const char* domain : {"Bravo.com", "alfa.com", "coberto.com", "segundo.com"}) {
        for (int i = 0; i < 2; ++i)
            correction(segmentOn(QString::fromUtf8(domain)), task);
    }
    correction(segmentOn(QStringLiteral("recente.com")), task, nullptr, 60);
    correction(segmentOn(QStringLiteral("recente.com")), task, nullptr, 60);
    correction(segmentOn(QStringLiteral("recente.com")), task, nullptr, 60);
    AttributionRule* covering =
        std::move(*makeAttributionRule(QStringLiteral("c"), AttributionRuleField::domain,
                                       QStringLiteral("COBERTO.com"), 9, 18, task, nullptr, 1,
                                       suggestionsAsked))
            .insertInto(bench.store.context());
    // A disabled rule still covers its group, so switching a rule off does not bring its
    // suggestion back. The match also ignores case: COBERTO.com covers coberto.com.
    covering->setIsEnabled(false);
    // Holds the domain only as its second trigger, behind an app name, and that does not count as
    // cover: segundo.com stays in the expected list.
    AttributionRule* secondTrigger = bench.rule(
        QStringLiteral("s"),
        {AttributionWorkbench::textTrigger(AttributionRuleField::appName, QStringLiteral("x")),
         {rawValue(AttributionRuleField::domain), rawValue(MatchOperator::contains),
          QStringLiteral("segundo.com"), 9, 18, 1}},
        {AttributionWorkbench::assignTo(task)});

    QStringList order;
    for (const AttributionRuleSuggestion& s : suggest({covering, secondTrigger}))
        order.append(s.matchText + ':' + QString::number(s.score));
    // Three fresh corrections give 100 and two give 50 + 30 = 80. Ties are ordered by text without
    // regard to case; a plain character comparison would put Bravo.com ahead of alfa.com.
    EXPECT_EQ(order,
              (QStringList{"recente.com:100", "alfa.com:80", "Bravo.com:80", "segundo.com:80"}));
}

TEST_F(RuleSuggestionsTest, ATaskSuggestionIsCoveredByItsRuleWhateverProjectTheRuleStores)
{
    IssueTask* task = bench.records.task(QStringLiteral("Contrato"));
    IssueTask* other = bench.records.task(QStringLiteral("Outra"));
    correction(segmentOn(QStringLiteral("docs.com")), task);
    correction(segmentOn(QStringLiteral("docs.com")), task);
    // Has to come after the corrections and before the rules are made, so that the suggestion has
    // no project while the rule for the same task stores one.
    task->setProject(bench.records.project(QStringLiteral("Obra")));
    const QList<AttributionRuleSuggestion> before = suggest();
    ASSERT_EQ(before.size(), 1);
    ASSERT_EQ(before.first().project, nullptr) << "the corrections predate the project";

    const auto ruleFor = [&](IssueTask* target) {
        return std::move(*makeAttributionRule(before.first().name(), AttributionRuleField::domain,
                                              QStringLiteral("docs.com"), 9, 18, target, nullptr, 1,
                                              suggestionsAsked))
            .insertInto(bench.store.context());
    };
    AttributionRule* accepted = ruleFor(task);
    ASSERT_EQ(accepted->actions().first()->project(), task->project());
    // The accepted rule is already in the store at this point, yet the suggestion remains: only
    // the rules passed in are considered.
    EXPECT_EQ(suggest({ruleFor(other)}).size(), 1) << "another task's rule covers nothing";
    EXPECT_TRUE(suggest({accepted}).isEmpty());
    EXPECT_TRUE(isSuggestionCovered(before.first(), {accepted}));
}
