// The inbox screen's daily digest, driven through its page model over a local server playing
// Gmail and Graph, a scripted on-device model behind a skill control of its own, the digest
// cache in a real defaults file and the notices in a real store file: the cache on a second
// visit, "Atualizar" asking again, what an unavailable model, an empty inbox or a switched-off
// skill leave, stale runs writing nothing, and the open summary following a new digest.
#include "Assistant/VelmoDigestStore.h"
#include "Assistant/VelmoSkillControl.h"
#include "Inbox/InboxDigestLines.h"
#include "Inbox/InboxPageModel.h"
#include "Inbox/NewsletterSenderStore.h"
#include "InboxFixture.h"
#include "Model/Notices/AppNotification.h"
#include "Platform/Core/Clock.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "StoreWriteGate.h"
#include "TestStore.h"

#include <QSignalSpy>
#include <QTimeZone>

namespace {

using Assistant::VelmoInboxDigest;
using Assistant::VelmoSkill;
using Assistant::VelmoDigestStore::digestKey;

// The pair of answers that one digest run takes: the news text first, then the closing word.
const QString news = QStringLiteral("- Versão 2 lançada");
const QString word = QStringLiteral("Dia calmo; nada urgente.");

class InboxDailyDigestTest : public InboxFixture {
protected:
    void SetUp() override
    {
        InboxFixture::SetUp();
        // The times interleave the providers: 9:00 and 7:00 for Gmail with 8:00 for Outlook
        // between them. The two Gmail messages are therefore not neighbours in the list, which the
        // last page test relies on when it checks the order of the prompt's lines.
        gmailInbox({{"g1", gmailDate(today, QTime(9, 0))}, {"g2", gmailDate(today, QTime(7, 0))}});
        graphInbox({{"o1", graphDate(today, QTime(8, 0))}});
    }

    // Each call gives a fresh page over the same access, defaults, model, control, gate and clock.
    // Whatever one page leaves for the next must therefore have passed through these, which is how
    // a second visit is played.
    std::unique_ptr<InboxPageModel> makeModel(ProcessFlags flags = {})
    {
        return std::make_unique<InboxPageModel>(
            InboxPageModel::Services{access,
                                     *defaults,
                                     {},
                                     {},
                                     flags,
                                     Assistant::VelmoSkillContext{model, control},
                                     &gate,
                                     clock});
    }
    // Appears and waits until the load has ended and the digest settled on `wanted`.
    std::unique_ptr<InboxPageModel> visit(const std::optional<VelmoInboxDigest>& wanted)
    {
        auto page = makeModel();
        page->appear();
        EXPECT_TRUE(waitFor([&] { return !page->isLoading() && page->isConnected(); }));
        settleOn(*page, wanted);
        return page;
    }
    // A missing digest gives no sign; it is looked for once the accounts were read again.
    void settleOn(const InboxPageModel& page, const std::optional<VelmoInboxDigest>& wanted)
    {
        if (wanted) {
            // A wanted digest can be waited for directly, because its arrival is visible.
            EXPECT_TRUE(waitFor([&] { return page.digest() == wanted; }));
        } else {
            // Whatever the answers and a digest under way were going to do has been done.
            EXPECT_TRUE(waitUntilQuiet());
            EXPECT_TRUE(waitFor([&] { return !page.isDigesting(); }));
            // The end of a run may itself set off more work, so things must go quiet once more
            // before the absence is checked; looking earlier could pass merely because nothing had
            // arrived yet.
            EXPECT_TRUE(waitUntilQuiet());
            EXPECT_EQ(page.digest(), std::nullopt);
        }
        EXPECT_FALSE(page.isDigesting());
    }
    // Queues the answers for exactly one run, in the order its two requests are made. A test that
    // queues none leaves the requests waiting until replyToWaiting is called, which holds the run
    // open.
    void answer(const QString& newsText, const QString& wordText)
    {
        model.enqueueReply(Platform::JsonValue(newsText));
        model.enqueueReply(Platform::JsonValue(wordText));
    }
    // The time is read from the clock at the moment of the call. A digest built at 12:00 keeps
    // that time after the clock advances, so comparing with it tells a cached digest from a new
    // one.
    VelmoInboxDigest digestAt(const QString& newsText, const QString& wordText) const
    {
        return {newsText, wordText, clock.now()};
    }
    QList<AppNotification*> notices() { return store.context().fetch<AppNotification>(); }

    Platform::ScriptedLanguageModel model;
    // Availability is read from the model through the function, so a change on the model reaches
    // the control as well. The model is declared first because the control's function refers to
    // it.
    Assistant::VelmoSkillControl control{*defaults, [this] { return model.isAvailable(); }};
    // Declared before the gate, which is built on this store's context.
    TestSupport::TestStore store{folder.file("store.sqlite")};
    StoreWriteGate gate{store.context()};
    // Noon of the local day: a visit three hours later is still the same day in every zone.
    const QDate today{2026, 3, 10};
    Platform::ManualClock clock{QDateTime(today, QTime(12, 0))};
};

TEST_F(InboxDailyDigestTest, ASecondVisitShowsTheCachedDigestAndAtualizarAsksTheModelAgain)
{
    answer(news, word);
    const VelmoInboxDigest first = digestAt(news, word);
    auto page = visit(first);
    // One run makes two requests, so the totals in this test grow by two for each run: 2, 4 and
    // finally 6.
    EXPECT_EQ(model.requests().size(), 2);
    EXPECT_TRUE(defaults->contains(digestKey));
    ASSERT_EQ(notices().size(), 1);

    // Three hours in seconds, which moves the clock from 12:00 to 15:00.
    clock.advance(3 * 3600);
    page->disappear();
    // No answers are queued for this visit, and the digest must still carry the time of the first
    // run; both hold only if it comes from the cache.
    page = visit(first);
    EXPECT_EQ(model.requests().size(), 2) << "no second run the same day";
    EXPECT_EQ(notices().size(), 1) << "and no second notice";

    answer(QStringLiteral("- Outra novidade"), word);
    // The cache still holds a digest for this day and these accounts, so a refresh must go past
    // it.
    page->refresh();
    // Built after the clock moved, so the digest expected here is stamped 15:00.
    ASSERT_TRUE(waitFor(
        [&] { return page->digest() == digestAt(QStringLiteral("- Outra novidade"), word); }));
    EXPECT_EQ(model.requests().size(), 4);
    EXPECT_EQ(notices().size(), 2);
    page = visit(digestAt(QStringLiteral("- Outra novidade"), word));
    EXPECT_EQ(model.requests().size(), 4) << "the new digest replaced the cached one";

    // Another set of accounts is another scope: the model is asked again.
    access.outlook.clear();
    answer(news, QStringLiteral("Só o Gmail hoje."));
    page->accountsMayHaveChanged();
    ASSERT_TRUE(waitFor(
        [&] { return page->digest() == digestAt(news, QStringLiteral("Só o Gmail hoje.")); }));
    EXPECT_EQ(model.requests().size(), 6);

    // The page is let go before the store is opened again.
    page.reset();
    const QList<AppNotification*> stored =
        store.reopen().fetch<AppNotification>(); // what reached the file
    // One notice for each of the three runs; the visits served from the cache added none.
    ASSERT_EQ(stored.size(), 3);
    const AppNotification& notice = *stored.front();
    EXPECT_EQ(notice.title(), QStringLiteral("O Velmo preparou seus resumos do dia"));
    EXPECT_EQ(notice.body(), QStringLiteral("Notícias e a Palavra do Velmo estão na Inbox."));
    EXPECT_EQ(notice.sourceRawValue(), QStringLiteral("velmo"));
    EXPECT_FALSE(notice.read());
}

TEST_F(InboxDailyDigestTest, WithoutTheModelOrMessagesOnlyTheCacheIsReadAndASkillOffShowsNone)
{
    // Ana's mail is newsletters, so the lines are not empty; a visit with the model leaves a
    // digest of today for them.
    NewsletterSenderStore::assign(QStringLiteral("ana@x.com"), *defaults);
    answer(news, word);
    visit(digestAt(news, word));
    // The clock has not moved since the visit, so this equals the digest that was just stored.
    const VelmoInboxDigest cached = digestAt(news, word);
    // The fixture's two accounts in the form the cache scope takes them. Together with the
    // fingerprint of the lines they decide which stored digest fits.
    const QStringList accountKeys = {QStringLiteral("google:a@x"), QStringLiteral("microsoft:b@y")};
    // The baseline for the rest of the test: from here on the number of requests must not change.
    const qsizetype asked = model.requests().size();

    // The rows build on each other and their order matters. An emptied inbox stays empty for the
    // rows after it. The third row finds only the digest stored for Ana's lines, whose fingerprint
    // does not fit an empty inbox, and shows nothing; the fourth stores one that does fit and
    // shows it.
    const struct {
        const char* name;
        bool modelAvailable;
        bool skillOn;
        bool emptyInbox;
        bool cachedForEmptyLines;
        std::optional<VelmoInboxDigest> shown;
    } cases[] = {
        {"model unavailable, digest cached", false, true, false, false, cached},
        {"skill off, digest cached", true, false, false, false, std::nullopt},
        {"no messages, nothing cached for empty lines", true, true, true, false, std::nullopt},
        {"no messages, a digest cached for empty lines", true, true, true, true, cached},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Availability and skill are set in every row because the model and the control outlive
        // it; the skill switched off in the second row is on again in the third.
        model.setAvailability(c.modelAvailable
                                  ? Platform::LanguageModelAvailability::available()
                                  : Platform::LanguageModelAvailability::unavailable(
                                        Platform::LanguageModelUnavailableReason::modelNotReady));
        control.setEnabled(c.skillOn, VelmoSkill::inboxDigest);
        if (c.emptyInbox) {
            gmailInbox({});
            graphInbox({});
        }
        // The scope uses the fingerprint of empty lines, the same one a page without messages
        // looks up.
        if (c.cachedForEmptyLines)
            Assistant::VelmoDigestStore::save(
                cached,
                Assistant::VelmoDigestCacheScope(accountKeys, InboxDigestLines().fingerprint()),
                clock.now(), *defaults, ProcessFlags{});
        visit(c.shown);
        EXPECT_EQ(model.requests().size(), asked) << "the model is not asked";
    }

    SCOPED_TRACE("model unavailable, nothing cached");
    // With the cache gone, only the model could supply a digest.
    defaults->remove(digestKey);
    model.setAvailability(Platform::LanguageModelAvailability::unavailable(
        Platform::LanguageModelUnavailableReason::modelNotReady));
    // One message is put back, so that the missing digest is due to the model and not to an empty
    // inbox.
    gmailInbox({{"g1", gmailDate(today, QTime(9, 0))}});
    const auto page = visit(std::nullopt);
    EXPECT_EQ(model.requests().size(), asked);
    EXPECT_EQ(page->boardCards()[0].status(), VelmoDigestCardContent::Status::unavailable);
}

TEST_F(InboxDailyDigestTest, ARunThatWentStaleWritesNothing)
{
    // Each row disturbs a run while its two requests are open. Removing the account does not
    // notify the page, so the run has to find out for itself that the accounts have changed.
    const struct {
        const char* name;
        std::function<void(InboxPageModel&)> meanwhile;
    } cases[] = {
        {"the screen went away",
         [](InboxPageModel& page) {
             // The identifier must change as soon as the page disappears, so that the run under
             // way no longer matches it.
             const QUuid running = page.digestRequestID();
             page.disappear();
             EXPECT_NE(page.digestRequestID(), running);
             EXPECT_FALSE(page.isDigesting()) << "at once";
         }},
        {"the local account was reset",
         [](InboxPageModel&) {
             // The reset is already finished when the answers arrive. The run must notice that one
             // took place, not just whether one is in progress.
             const auto lease = LocalAccountLifecycle::beginReset();
             ASSERT_TRUE(lease);
             LocalAccountLifecycle::finishReset(*lease);
         }},
        {"an account was removed", [this](InboxPageModel&) { access.outlook.clear(); }},
        {"the skill was switched off and on",
         [this](InboxPageModel&) {
             // The skill ends up on, as it began, so looking only at its final state would miss
             // the change.
             control.setEnabled(false, VelmoSkill::inboxDigest);
             control.setEnabled(true, VelmoSkill::inboxDigest);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the account that the third row removes, so that the row after it starts with
        // both.
        access.outlook = {QStringLiteral("b@y")};
        defaults->remove(digestKey);
        model.setIgnoresCancellation(true); // so that a late answer still arrives
        const auto page = makeModel();
        page->appear();
        ASSERT_TRUE(waitFor([&] { return page->isDigesting(); }));
        EXPECT_FALSE(page->digest());
        // Both requests must be open before the disturbance, or it would strike before the run had
        // really begun.
        ASSERT_TRUE(waitFor([&] { return model.waitingCount() == 2; }));
        c.meanwhile(*page);
        // The late answers are delivered after the disturbance; a run that still accepted them
        // would leave a digest, a cache entry and a notice, which the checks below rule out.
        model.replyToWaiting(Platform::JsonValue(news));
        model.replyToWaiting(Platform::JsonValue(word));
        settleOn(*page, std::nullopt);
        EXPECT_FALSE(defaults->contains(digestKey));
        EXPECT_TRUE(notices().isEmpty());
    }
}

TEST_F(InboxDailyDigestTest, TheOpenSummaryFollowsANewDigestAndAnAssignedSender)
{
    const auto page = makeModel();
    // Connected before the page appears, so that no change of the summary is missed.
    QSignalSpy summaries(page.get(), &InboxPageModel::selectedSummaryChanged);
    page->appear();
    // No answers were queued, so the run stays open while the summary is opened over it.
    ASSERT_TRUE(waitFor([&] { return page->isDigesting() && model.waitingCount() == 2; }));
    EXPECT_FALSE(page->selectedSummary()) << "a run opens nothing";

    page->select(page->messages().front().id());
    page->openSummary(InboxSummaryKind::newsletters);
    EXPECT_FALSE(page->selectedMessage()) << "the summary takes the detail column";
    ASSERT_TRUE(page->selectedSummary());
    EXPECT_EQ(page->selectedSummary()->markdown, QString());
    // No sender has been assigned yet, so there are no newsletters to refer to.
    EXPECT_TRUE(page->selectedSummary()->references.isEmpty());
    EXPECT_EQ(page->boardCards()[0].isSelected, true);
    EXPECT_EQ(page->boardCards()[0].status(), VelmoDigestCardContent::Status::generating);

    // Taken just before the answers, so that the check below proves the new digest is announced
    // exactly once.
    const qsizetype rebuilt = summaries.count();
    model.replyToWaiting(Platform::JsonValue(news));
    model.replyToWaiting(Platform::JsonValue(word));
    ASSERT_TRUE(waitFor([&] { return page->selectedSummary()->markdown == news; }));
    EXPECT_EQ(summaries.count(), rebuilt + 1) << "the host learns of it";
    EXPECT_EQ(page->selectedSummary()->generatedAt, clock.now());
    EXPECT_EQ(page->boardCards()[0].status(), VelmoDigestCardContent::Status::ready);

    // Ana's mail becomes newsletters: the lines change, and a run is forced at once.
    const InboxMessage ana = page->messages().front();
    const qsizetype asked = model.requests().size();
    page->assignNewsletter(ana);
    // Checked without waiting: the references are rebuilt inside the call, before the new run has
    // any answer. The two are Ana's Gmail messages.
    EXPECT_EQ(page->selectedSummary()->references.size(), 2) << "rebuilt with the new senders";
    ASSERT_TRUE(waitFor([&] { return model.waitingCount() == 2; }));
    EXPECT_EQ(model.requests().size(), asked + 2);
    // The first request of the new run is the one for the news. The two lines must stand next to
    // each other, joined by a line break, although another message lies between them in the list.
    EXPECT_TRUE(model.requests().at(asked).prompt.contains(
        InboxDigestLines::line(ana) + u'\n' + InboxDigestLines::line(page->messages().at(2))))
        << "the newsletters' lines, in the list's order";
    model.replyToWaiting(Platform::JsonValue(QStringLiteral("- Boletim da Ana")));
    model.replyToWaiting(Platform::JsonValue(word));
    ASSERT_TRUE(waitFor(
        [&] { return page->selectedSummary()->markdown == QStringLiteral("- Boletim da Ana"); }));

    // A message chosen closes the summary; an account change clears the digest too.
    page->select(ana.id());
    EXPECT_FALSE(page->selectedSummary());
    page->openSummary(InboxSummaryKind::actions);
    // Only the page's own reading of the accounts can reveal this change, so the call below is
    // needed to start it.
    access.outlook.clear();
    page->accountsMayHaveChanged();
    ASSERT_TRUE(waitFor([&] { return !page->selectedSummary(); }));
    EXPECT_FALSE(page->digest());
}

TEST(InboxDigestLines, OneLinePerMessageWithTheSendersDisplayName)
{
    InboxMessage message;
    // The quotes and the address must both drop out, leaving only the display name before the
    // colon.
    message.from = QStringLiteral("\"Boletim Semanal\" <news@boletim.com.br>");
    message.subject = QStringLiteral("As notícias");
    message.snippet = QStringLiteral("Cinco leituras");
    EXPECT_EQ(InboxDigestLines::line(message),
              QStringLiteral("Boletim Semanal: As notícias — Cinco leituras"));
    // Without a display name the bare address takes its place.
    message.from = QStringLiteral("news@boletim.com.br");
    EXPECT_EQ(InboxDigestLines::line(message),
              QStringLiteral("news@boletim.com.br: As notícias — Cinco leituras"));
}

} // namespace
