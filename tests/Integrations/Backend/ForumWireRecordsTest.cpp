/*
 * Checks how the forum's records are read from JSON and written back, and the rules that are
 * worked out from a decoded record, such as capabilities, tombstones and equality. The helpers
 * build one valid text per record, and a test replaces, adds or removes a single member, so that a
 * failed decoding can be put down to that member. Decoding yields an empty optional on failure,
 * and encoding is compared as text with sorted keys. Idempotency keys run through several tests:
 * they belong to a draft or request in memory but to neither its JSON nor its equality.
 */
#include "Integrations/Backend/ForumComment.h"
#include "Integrations/Backend/ForumCommentDraft.h"
#include "Integrations/Backend/ForumModerationAction.h"
#include "Integrations/Backend/ForumModerationCase.h"
#include "Integrations/Backend/ForumModerationQuery.h"
#include "Integrations/Backend/ForumModerationRequest.h"
#include "Integrations/Backend/ForumPostDraft.h"
#include "Integrations/Backend/ForumPostPage.h"
#include "Integrations/Backend/ForumPostSubmission.h"
#include "Integrations/Backend/ForumPostUpdate.h"
#include "Integrations/Backend/ForumPrivacyPolicy.h"
#include "Integrations/Backend/ForumReport.h"
#include "Integrations/Backend/ForumReportDraft.h"
#include "Integrations/Backend/ForumSession.h"
#include "Integrations/Backend/WireCoding.h"
#include "Model/Common/RawValueEnum.h"

#include "Platform/Json/JsonWriter.h"

#include <gtest/gtest.h>

namespace {

// An empty optional is the one sign of failure and does not tell which member caused it. A text
// that differs from a valid one in two places would therefore prove little.
template <class T> std::optional<T> decodedFrom(const QByteArray& json)
{
    return WireCoding::decodeDocument<T>(json);
}

// The members come out in alphabetical order, and the expected texts have to be written in that
// order too.
QByteArray sortedText(const Platform::JsonValue& value)
{
    return WireCoding::body(value).value();
}

// A profile with `extra` members spliced in (which may repeat none of these keys).
QByteArray profileJson(const QByteArray& replaced = {})
{
    QByteArray json = R"({"id":"1f0e2d3c-4b5a-4978-8695-a4b3c2d1e0f9","displayName":"Ana",)";
    // The argument replaces role, accountStatus and moderationStatus as a block, not one by one. A
    // caller that wants to change one of them must write the others as well, or the profile fails
    // for a second reason.
    json +=
        replaced.isEmpty()
            ? QByteArray(R"("role":"member","accountStatus":"active","moderationStatus":"clear")")
            : replaced;
    // Times are seconds since the epoch and may have a fraction; the .25 is there to show that it
    // survives.
    return json + R"(,"joinedAt":1790000000.25,"updatedAt":1790000100})";
}

// This is the id of profileJson in capitals. Records that contain it decode, so the case of an id
// does not matter, unlike that of the enumeration values.
const QByteArray author =
    R"({"id":"1F0E2D3C-4B5A-4978-8695-A4B3C2D1E0F9","displayName":"Ana","role":"member"})";
// The repeated "support" is deliberate: decoding has to collapse it into one selected reaction.
const QByteArray reactions =
    R"({"supportCount":2,"usefulCount":0,"selected":["support","support"]})";

// The extra text is placed right behind the counters and has to bring its own leading comma, as in
// ,"editedAt":null. Left empty, it adds nothing and the optional members are simply absent.
QByteArray postJson(const QByteArray& status = "active",
                    const QByteArray& visibility = "publicVisible", const QByteArray& extra = {})
{
    return R"({"id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","author":)" + author +
           R"(,"category":"suggestion","title":"Título","body":"Corpo do texto","status":")" +
           status + R"(","visibility":")" + visibility +
           R"(","createdAt":1790000000,"updatedAt":1790000000,"moderationVersion":9007199254740993,"counters":{"commentCount":3,"reactions":)" +
           reactions + "}" + extra + "}";
}

} // namespace

TEST(ForumWireRecordsTest, AProfileDecodesStrictlyWithTheOneDefaultOfItsType)
{
    // The type is the one member with a fallback: absent or null it becomes user. A value that is
    // present but unknown still fails and does not fall back. The other enumerations are just as
    // strict, and a role in another case counts as unknown.
    const struct {
        const char* name;
        QByteArray json;
        std::optional<ForumUserType> type; // none: the profile fails
    } rows[] = {
        {"no type", profileJson(), ForumUserType::user},
        {"null type",
         profileJson(
             R"("role":"member","type":null,"accountStatus":"active","moderationStatus":"clear")"),
         ForumUserType::user},
        {"developer",
         profileJson(
             R"("role":"member","type":"developer","accountStatus":"active","moderationStatus":"clear")"),
         ForumUserType::developer},
        {"unknown type",
         profileJson(
             R"("role":"member","type":"admin","accountStatus":"active","moderationStatus":"clear")"),
         std::nullopt},
        {"role in another case",
         profileJson(R"("role":"Moderator","accountStatus":"active","moderationStatus":"clear")"),
         std::nullopt},
        {"unknown badge",
         profileJson(
             R"("role":"member","badge":"gold","accountStatus":"active","moderationStatus":"clear")"),
         std::nullopt},
        {"no account status", profileJson(R"("role":"member","moderationStatus":"clear")"),
         std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto profile = decodedFrom<ForumProfile>(row.json);
        ASSERT_EQ(profile.has_value(), row.type.has_value());
        if (profile) {
            EXPECT_EQ(profile->type, *row.type);
        }
    }
    // 1790000000.25 seconds have to arrive as 1790000000250 milliseconds; cutting the time to
    // whole seconds would lose the 250.
    const auto profile = decodedFrom<ForumProfile>(profileJson());
    EXPECT_EQ(profile->joinedAt.toMSecsSinceEpoch(), 1790000000250);
    EXPECT_FALSE(profile->badge);
    // A badge that is not set is left out of the written JSON, not written as null.
    EXPECT_FALSE(profile->encode().contains(u"badge"));
}

TEST(ForumWireRecordsTest, CapabilitiesAndTheRightToReadBugsFollowTheProfile)
{
    using R = ForumRole;
    using A = ForumAccountStatus;
    using M = ForumModerationStatus;
    using T = ForumUserType;
    // An account that is not active, or a blocked member, keeps reading alone, whatever the role:
    // a suspended owner gets "10000000". A restriction takes away commenting and nothing else, and
    // a warning takes nothing. Moderating and the audit log come with the role, so the member rows
    // lack both. Reading bugs goes by the type instead: an owner by role whose type is user may
    // not, while an active developer who is a plain member may.
    const struct {
        R role;
        T type;
        A account;
        M moderation;
        const char* flags; // read publish comment react report block moderate audit
        bool readsBugs;
    } rows[] = {
        {R::owner, T::owner, A::suspended, M::clear, "10000000", false},
        {R::moderator, T::user, A::active, M::blocked, "10000000", false},
        {R::moderator, T::user, A::active, M::restricted, "11011111", false},
        {R::member, T::user, A::active, M::warned, "11111100", false},
        {R::administrator, T::user, A::active, M::clear, "11111111", false},
        {R::member, T::developer, A::active, M::restricted, "11011100", true},
        {R::owner, T::user, A::active, M::clear, "11111111", false},
        {R::member, T::owner, A::deleted, M::clear, "10000000", false},
    };
    for (const auto& row : rows) {
        ForumProfile profile;
        profile.role = row.role;
        profile.type = row.type;
        profile.accountStatus = row.account;
        profile.moderationStatus = row.moderation;
        SCOPED_TRACE(rawValue(row.role).toStdString() + " " + rawValue(row.type).toStdString() +
                     " " + rawValue(row.account).toStdString() + " " +
                     rawValue(row.moderation).toStdString());
        const ForumCapabilities c = ForumCapabilities::forProfile(profile);
        // Adding a bool to '0' gives the character 0 or 1. The order here has to stay that of the
        // table's flags, or a row would compare one right with another.
        const std::string flags{char('0' + c.canRead),     char('0' + c.canPublish),
                                char('0' + c.canComment),  char('0' + c.canReact),
                                char('0' + c.canReport),   char('0' + c.canBlock),
                                char('0' + c.canModerate), char('0' + c.canViewAuditLog)};
        EXPECT_EQ(flags, row.flags);
        EXPECT_EQ(ForumPrivacyPolicy::canReadBugs(profile), row.readsBugs);
    }
    // Without a profile there is nobody to grant the right to, so the answer is no.
    EXPECT_FALSE(ForumPrivacyPolicy::canReadBugs(std::nullopt));
}

TEST(ForumWireRecordsTest, TheAnonymousSessionIsTheSessionOfOnlyReading)
{
    // Decoding needs the eight flags written out. None of them defaults to false, as the text
    // without canBlock shows below.
    const QByteArray readOnly =
        R"({"canRead":true,"canPublish":false,"canComment":false,"canReact":false,"canReport":false,"canBlock":false,"canModerate":false,"canViewAuditLog":false})";
    // A session without a profile is valid and equals the anonymous one, whereas
    // isSyntheticFixture must be present, as the next check shows.
    EXPECT_EQ(decodedFrom<ForumSession>(R"({"capabilities":)" + readOnly +
                                        R"(,"isSyntheticFixture":false})"),
              ForumSession::anonymous());
    EXPECT_FALSE(decodedFrom<ForumSession>(R"({"capabilities":)" + readOnly + "}"));
    // replace() changes the array in place, so it works on a copy and leaves the complete text as
    // it was.
    QByteArray missingOne = readOnly;
    missingOne.replace(R"("canBlock":false,)", "");
    EXPECT_FALSE(decodedFrom<ForumSession>(R"({"capabilities":)" + missingOne +
                                           R"(,"isSyntheticFixture":false})"));

    // A current policy with nothing accepted yet.
    ForumPolicyStatus waiting{{QStringLiteral("d2"), QStringLiteral("r2")}, std::nullopt, true};
    ForumProfile moderator = *decodedFrom<ForumProfile>(profileJson());
    moderator.role = ForumRole::moderator;
    // The role does not help while the acceptance is outstanding: even a moderator is held to
    // reading until the current policy has been accepted.
    EXPECT_EQ(ForumSession::assembled(moderator, waiting).capabilities,
              ForumCapabilities::readOnly());
    ForumPolicyStatus accepted = waiting;
    // Accepting means that the accepted version equals the current one. The profile is the same in
    // both sessions, so the difference comes from the policy status.
    accepted.accepted = waiting.current;
    EXPECT_NE(ForumSession::assembled(moderator, waiting),
              ForumSession::assembled(moderator, accepted));
}

TEST(ForumWireRecordsTest, PostsDecodeEveryFieldStrictlyAndKeepLargeVersionsExact)
{
    const auto post = decodedFrom<ForumPost>(postJson());
    ASSERT_TRUE(post);
    // The number is 2^53 + 1, the first whole number a double cannot hold. Read through a double
    // it would come back as 9007199254740992, so versions have to stay integers all the way.
    EXPECT_EQ(post->moderationVersion, 9007199254740993);
    EXPECT_EQ(post->counters.reactions.selected, std::set{ForumReactionType::support});
    // None of these members is in the text, and the post decodes all the same.
    EXPECT_FALSE(post->editedAt || post->lockedAt || post->appVersion || post->macOSVersion ||
                 post->linkURL);
    // An explicit null means the same as an absent member, so both texts must give equal posts.
    EXPECT_EQ(
        decodedFrom<ForumPost>(postJson(
            "active", "publicVisible",
            R"(,"editedAt":null,"lockedAt":null,"appVersion":null,"macOSVersion":null,"linkUrl":null)")),
        post);
    EXPECT_FALSE(decodedFrom<ForumPost>(postJson("Active")));
    EXPECT_FALSE(decodedFrom<ForumPost>(postJson("archived")));
    // An optional member may be missing but not wrong: a text where a time belongs fails the whole
    // post.
    EXPECT_FALSE(
        decodedFrom<ForumPost>(postJson("active", "publicVisible", R"(,"editedAt":"ontem")")));
    // The text to replace has to match the reactions constant exactly. If that constant changes,
    // nothing is replaced, the post decodes and this check fails.
    EXPECT_FALSE(decodedFrom<ForumPost>(
        postJson().replace(R"("selected":["support","support"])", R"("selected":["love"])")));
    // The list of selected reactions is required, even though it may hold nothing of interest.
    EXPECT_FALSE(
        decodedFrom<ForumPost>(postJson().replace(R"(,"selected":["support","support"])", "")));

    // On the wire the member is called linkUrl, although the field is linkURL. A misspelt member
    // is ignored like an unknown one and does not fail the post, so a wrong name would lose the
    // link silently.
    const auto misnamed = decodedFrom<ForumPost>(
        postJson("active", "publicVisible", R"(,"linkURL":"https://example.com/a")"));
    EXPECT_FALSE(misnamed->linkURL);
    const auto linked = decodedFrom<ForumPost>(
        postJson("active", "publicVisible", R"(,"linkUrl":"https://example.com/a")"));
    EXPECT_EQ(linked->linkURL, QUrl(QStringLiteral("https://example.com/a")));
    EXPECT_TRUE(linked->encode().contains(u"linkUrl"));
    EXPECT_FALSE(post->encode().contains(u"linkUrl"));

    // A page without posts is valid, and so is one without a cursor.
    EXPECT_TRUE(decodedFrom<ForumPostPage>(R"({"posts":[]})")->posts.empty());
    EXPECT_EQ(decodedFrom<ForumPostPage>(R"({"posts":[],"nextCursor":{"value":"abc"}})")
                  ->nextCursor->value,
              QStringLiteral("abc"));
    // The cursor is an object with a value; the bare string is refused.
    EXPECT_FALSE(decodedFrom<ForumPostPage>(R"({"posts":[],"nextCursor":"abc"})"));
    // One post that cannot be read fails the whole page. It is not skipped, so a caller does not
    // get a page with a silent gap.
    EXPECT_FALSE(
        decodedFrom<ForumPostPage>(R"({"posts":[)" + postJson() + "," + postJson("gone") + "]}"));
}

TEST(ForumWireRecordsTest, ThePostRulesReadStatusAndVisibility)
{
    // Status and visibility are read together, and either can be enough. An active post is a
    // tombstone when its visibility says so, and counts as moderated when its visibility is
    // moderated. Removal by moderation makes it both, deletion by the author a tombstone alone.
    // Comments need an active status and public visibility at once, so a locked post refuses them
    // without being either.
    const struct {
        QByteArray status;
        QByteArray visibility;
        bool tombstone;
        bool moderated;
        bool acceptsComments;
    } rows[] = {
        {"active", "publicVisible", false, false, true},
        {"removedByModeration", "publicVisible", true, true, false},
        {"hiddenByModeration", "publicVisible", false, true, false},
        {"locked", "publicVisible", false, false, false},
        {"deletedByAuthor", "publicVisible", true, false, false},
        {"active", "moderated", false, true, false},
        {"active", "tombstone", true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE((row.status + " " + row.visibility).toStdString());
        const auto post = decodedFrom<ForumPost>(postJson(row.status, row.visibility));
        ASSERT_TRUE(post);
        EXPECT_EQ(post->isTombstone(), row.tombstone);
        EXPECT_EQ(post->isModerated(), row.moderated);
        EXPECT_EQ(post->acceptsComments(), row.acceptsComments);
    }
}

TEST(ForumWireRecordsTest, ReportsAndModerationRecordsKeepTheirClosedVocabularies)
{
    const QByteArray target =
        R"("target":{"kind":"post","id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"})";
    const QByteArray report =
        R"({"id":"1f0e2d3c-4b5a-4978-8695-a4b3c2d1e0f9","reporterID":"1f0e2d3c-4b5a-4978-8695-a4b3c2d1e0f9",)" +
        target + R"(,"reason":"spam","createdAt":1790000000,"status":"open"})";
    const auto decoded = decodedFrom<ForumReport>(report);
    ASSERT_TRUE(decoded);
    // The text holds only the required members, so the optional ones must come out empty.
    EXPECT_FALSE(decoded->details || decoded->reviewedAt || decoded->reviewerID ||
                 decoded->resolution);
    // The text is copied before the edit. Who reported is required, unlike the reviewer.
    EXPECT_FALSE(decodedFrom<ForumReport>(
        QByteArray(report).replace(R"("reporterID":"1f0e2d3c-4b5a-4978-8695-a4b3c2d1e0f9",)", "")));

    const QByteArray action =
        R"({"id":"1f0e2d3c-4b5a-4978-8695-a4b3c2d1e0f9",)" + target + R"(,"moderator":)" + author +
        R"(,"command":"roleChange","reason":"r","timestamp":1790000000,"previousState":"member","resultingState":"moderator","audit":{"requestID":"1f0e2d3c-4b5a-4978-8695-a4b3c2d1e0f9","source":"console"}})";
    // A recorded action and a requested command have separate vocabularies. roleChange can stand
    // in the record of an action, but the request below with the same word is refused.
    EXPECT_EQ(decodedFrom<ForumModerationAction>(action)->command,
              ForumModerationActionKind::roleChange);
    EXPECT_FALSE(decodedFrom<ForumModerationRequest>(
        R"({"caseID":"1f0e2d3c-4b5a-4978-8695-a4b3c2d1e0f9","command":"roleChange","reason":"r","expectedTargetVersion":1})"));

    ForumModerationRequest request{QUuid::createUuid(), ForumModerationCommand::hideContent,
                                   QStringLiteral("spam"), 4};
    ForumModerationRequest again = request;
    // The second request differs in its key alone and still has to be equal.
    again.idempotencyKey = QUuid::createUuid();
    EXPECT_EQ(request, again);
    // The four members are the case, the command, the reason and the expected version. A fifth
    // would mean that the key had slipped into the body.
    EXPECT_EQ(Platform::JsonValue(request.encode()).toObject().size(), 4);
    // A fresh draft writes its defaults in full, the empty details included.
    EXPECT_EQ(sortedText(ForumReportDraft{}.encode()), R"({"details":"","reason":"other"})");
    EXPECT_EQ(ForumReportDraft{}, ForumReportDraft{});
    // The key is not part of the JSON, so reading the same text twice makes two drafts with
    // different keys.
    const auto first = decodedFrom<ForumReportDraft>(R"({"reason":"scam","details":"x"})");
    const auto second = decodedFrom<ForumReportDraft>(R"({"reason":"scam","details":"x"})");
    EXPECT_NE(first->idempotencyKey, second->idempotencyKey);
    // A query without filters writes an empty object instead of nulls, and reading that object
    // gives the defaults back.
    EXPECT_EQ(sortedText(ForumModerationQuery{}.encode()), "{}");
    EXPECT_EQ(decodedFrom<ForumModerationQuery>("{}"), ForumModerationQuery{});
    // The counts are fixed so that a new case cannot be added without this test being looked at;
    // "other" has to stay last.
    EXPECT_EQ(allCases<ForumReportReason>().size(), 9u);
    EXPECT_EQ(allCases<ForumReportReason>().back(), ForumReportReason::other);
    EXPECT_EQ(allCases<ForumModerationCommand>().size(), 10u);
}

TEST(ForumWireRecordsTest, DraftsWriteTheirBodyAndKeepTheirKeyOutOfItAndOfEquality)
{
    const ForumPostDraft empty;
    // The text fields and the flag are written even when empty or false, while the link and the
    // app version are left out until they are set.
    EXPECT_EQ(sortedText(empty.encode()),
              R"({"body":"","category":"suggestion","sharesAppVersion":false,"title":""})");
    ForumPostDraft linked = empty;
    linked.linkURL = QUrl(QStringLiteral("https://example.com/a/b"));
    linked.appVersion = QStringLiteral("1.2.0");
    // The slashes of the link are written plainly, although JSON would also allow them escaped.
    EXPECT_EQ(
        sortedText(linked.encode()),
        R"({"appVersion":"1.2.0","body":"","category":"suggestion","linkUrl":"https://example.com/a/b","sharesAppVersion":false,"title":""})");
    ForumPostDraft copy = linked;
    // Copying a draft copies its key as well, so the key has to be replaced to show that equality
    // passes over it.
    copy.idempotencyKey = QUuid::createUuid();
    EXPECT_EQ(copy, linked);
    // Every new draft gets a key of its own, here two temporaries built side by side.
    EXPECT_NE(ForumPostDraft{}.idempotencyKey, ForumPostDraft{}.idempotencyKey);

    ForumCommentDraft reply;
    reply.body = QStringLiteral("Concordo");
    EXPECT_EQ(sortedText(reply.encode()), R"({"body":"Concordo"})");
    // Given in lower case with braces, the id is written in capitals without them. While it is
    // unset, the member is left out.
    reply.parentCommentID =
        QUuid::fromString(QStringLiteral("{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}"));
    EXPECT_EQ(sortedText(reply.encode()),
              R"({"body":"Concordo","parentCommentID":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"})");

    ForumPostUpdate update{
        {ForumCategory::praise, QStringLiteral("t"), QStringLiteral("b"), false, {}, {}, {}}, 3};
    ForumPostUpdate later = update;
    // The expected version is not treated like the key: two updates with the same content but
    // versions 3 and 4 are different.
    later.expectedVersion = 4;
    EXPECT_NE(update, later);
    // The received member is required, so its absence is a failure and not a false. A false that
    // is written out, as below, decodes normally.
    EXPECT_FALSE(decodedFrom<ForumPrivateSubmissionReceipt>(
        R"({"id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","category":"bug"})"));
    EXPECT_FALSE(
        decodedFrom<ForumPrivateSubmissionReceipt>(
            R"({"id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","category":"bug","received":false})")
            ->received);
}

TEST(ForumWireRecordsTest, CommentsCasesAndSubmissionsKeepTheirOwnRules)
{
    // Builds a comment that varies in its status alone, so an empty result can be put down to the
    // status.
    const auto comment = [](const QByteArray& status) {
        return decodedFrom<ForumComment>(
            R"({"id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","postID":"1f0e2d3c-4b5a-4978-8695-a4b3c2d1e0f9","author":)" +
            author + R"(,"body":"Concordo","status":")" + status +
            R"(","createdAt":1790000000,"updatedAt":1790000000,"moderationVersion":2,"reactions":)" +
            reactions + "}");
    };
    ASSERT_TRUE(comment("hiddenByModeration"));
    EXPECT_TRUE(comment("hiddenByModeration")->isModerated());
    EXPECT_FALSE(comment("hiddenByModeration")->isTombstone());
    EXPECT_TRUE(comment("deletedByAuthor")->isTombstone());
    EXPECT_FALSE(comment("deletedByAuthor")->isModerated());
    // Comments have their own set of statuses: "locked" is valid for a post but fails a comment.
    EXPECT_FALSE(comment("locked"));
    EXPECT_FALSE(comment("active")->parentCommentID);

    // The report, the reporter and the target have three different ids here, which lets the check
    // on the case's id show which one it takes.
    const QByteArray report =
        R"({"id":"5a4b3c2d-1e0f-4a9b-8c7d-6e5f4a3b2c1d","reporterID":"1f0e2d3c-4b5a-4978-8695-a4b3c2d1e0f9","target":{"kind":"comment","id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"},"reason":"spam","createdAt":1790000000,"status":"open"})";
    const auto moderationCase = [&](const QByteArray& reported) {
        return decodedFrom<ForumModerationCase>(
            R"({"report":)" + reported +
            R"(,"targetKind":"comment","targetTitle":"","targetExcerpt":"Concordo","reportedAuthor":)" +
            author + R"(,"targetVersion":2})");
    };
    ASSERT_TRUE(moderationCase(report));
    // A case has no id in its JSON; it borrows that of its report.
    EXPECT_EQ(moderationCase(report)->id(), moderationCase(report)->report.id);
    EXPECT_EQ(moderationCase(report)->id(),
              QUuid::fromString(QStringLiteral("{5a4b3c2d-1e0f-4a9b-8c7d-6e5f4a3b2c1d}")));
    // The nested report is decoded as strictly as one on its own, so a report without a status
    // fails the whole case.
    EXPECT_FALSE(moderationCase(QByteArray(report).replace(R"(,"status":"open")", "")));

    const auto post = decodedFrom<ForumPost>(postJson());
    ForumPost unselected = *post;
    // Equality reaches down into the nested counters: clearing the selected reactions is enough to
    // make two otherwise equal posts differ.
    unselected.counters.reactions.selected.clear();
    EXPECT_NE(unselected, *post);
    // The receipt takes over the id of the post, so the two submissions differ by what they hold
    // and not by their id.
    const ForumPrivateSubmissionReceipt receipt{post->id, ForumCategory::bug, true};
    EXPECT_NE(ForumPostSubmission{*post}, ForumPostSubmission{receipt});
    // Comparing with a whole array fixes the order of the cases as well as their number.
    EXPECT_EQ(allCases<ForumCategory>(), (std::array{ForumCategory::bug, ForumCategory::suggestion,
                                                     ForumCategory::praise, ForumCategory::other}));
    EXPECT_EQ(allCases<ForumSort>(),
              (std::array{ForumSort::recent, ForumSort::mostDiscussed, ForumSort::mostSupported}));
    EXPECT_EQ(allCases<ForumReactionType>(),
              (std::array{ForumReactionType::support, ForumReactionType::useful}));
}
