// The directory's wire records decode strictly by exact key, and the repository without a
// backend refuses every call.
#include "Admin/UnavailableAdminUserDirectoryRepository.h"
#include "FutureResult.h"
#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

namespace {

// Builds one row document from a fixed, complete JSON text. QByteArray::replace swaps each
// occurrence of `replace`, and text that does not occur leaves the row unchanged without a word. A
// case must therefore quote the literal byte for byte, or it tests the plain row.
QByteArray rowJson(const QByteArray& replace = {}, const QByteArray& with = {})
{
    QByteArray json =
        R"({"profileId":"0F8E0A52-4D2C-4B7E-9A55-2F8C1B3D4E01","sequenceNumber":7,)"
        R"("registeredAt":"2026-09-01 12:00","type":"developer","accessVersion":-2,)"
        R"("displayName":"","accountStatus":"suspended","extra":{"a":1},)"
        R"("identity":{"kind":"apple","email":"a@b.c","isPrivateEmail":true,"code":"OV-7"},)"
        R"("usage":{"status":"paused","trackedSeconds":3725,"days":3},)"
        R"("forum":{"posts":4,"comments":12},"insights":{"status":"active","count":0}})";
    if (!replace.isEmpty())
        json.replace(replace, with);
    return json;
}

TEST(AdminDirectoryRecordsTest, ARowDecodesWholeOrFailsItsPage)
{
    const auto decoded = WireCoding::decodeDocument<AdminUserDirectoryRow>(rowJson());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->sequenceNumber, 7);
    EXPECT_EQ(decoded->registeredAt, QStringLiteral("2026-09-01 12:00")) << "kept as text";
    EXPECT_EQ(decoded->type, ForumUserType::developer);
    // The wire record sets no lower bound on the version. A negative one is turned away later,
    // when the model is asked to change access.
    EXPECT_EQ(decoded->accessVersion, -2);
    EXPECT_EQ(decoded->identity.isPrivateEmail, true);
    // Unlike `type` and `accountStatus`, this status is held as text, so a word the program does
    // not know cannot fail the row.
    EXPECT_EQ(decoded->usage.status, QStringLiteral("paused")) << "an unknown status is kept";
    EXPECT_EQ(decoded->forum.comments, 12);

    // Each case changes one spot of the valid row, so a failure can be traced to that spot alone.
    const struct {
        const char* name;
        // An empty `with` removes the key. The comma belongs to the search text so that what is
        // left is still valid JSON.
        QByteArray replace, with;
        // Expected for the row alone and for a page holding it. The last case uses
        // 9223372036854775808, one more than a signed 64-bit integer can hold, and must fail
        // rather than wrap.
        bool decodes;
    } cases[] = {
        {"null sequence", R"("sequenceNumber":7,)", R"("sequenceNumber":null,)", true},
        {"no sequence", R"("sequenceNumber":7,)", "", true},
        {"no e-mail", R"("email":"a@b.c","isPrivateEmail":true,)", "", true},
        {"lower-case id", "0F8E0A52-4D2C-4B7E-9A55-2F8C1B3D4E01",
         "0f8e0a52-4d2c-4b7e-9a55-2f8c1b3d4e01", true},
        {"unknown type", R"("type":"developer")", R"("type":"admin")", false},
        {"unknown account status", R"("accountStatus":"suspended")",
         R"("accountStatus":"Suspended")", false},
        {"key in another case", R"("profileId")", R"("profileID")", false},
        {"fractional seconds", R"("trackedSeconds":3725)", R"("trackedSeconds":3725.5)", false},
        {"wrong type of optional", R"("isPrivateEmail":true)", R"("isPrivateEmail":"yes")", false},
        {"null required", R"("code":"OV-7")", R"("code":null)", false},
        {"no identity code", R"(,"code":"OV-7")", "", false},
        {"integer too large", R"("accessVersion":-2)", R"("accessVersion":9223372036854775808)",
         false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QByteArray json = rowJson(testCase.replace, testCase.with);
        const auto row = WireCoding::decodeDocument<AdminUserDirectoryRow>(json);
        EXPECT_EQ(row.has_value(), testCase.decodes);
        // The first row of the page is valid in each case, so a page that fails does so because of
        // the second row. Bad rows are not skipped.
        const auto page = WireCoding::decodeDocument<AdminUserDirectoryPage>(
            "{\"users\":[" + rowJson() + "," + json + "]}");
        EXPECT_EQ(page.has_value(), testCase.decodes) << "one bad row fails the page";
    }
    const auto noSequence = WireCoding::decodeDocument<AdminUserDirectoryRow>(
        rowJson(R"("sequenceNumber":7,)", R"("sequenceNumber":null,)"));
    // A null sequence decodes to an empty optional, not to 0.
    EXPECT_FALSE(noSequence->sequenceNumber);
    // `users` may be an empty list but may not be missing: the last check sends a cursor without
    // it and is refused.
    const auto empty = WireCoding::decodeDocument<AdminUserDirectoryPage>(R"({"users":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->users.empty());
    EXPECT_FALSE(empty->nextCursor);
    EXPECT_FALSE(WireCoding::decodeDocument<AdminUserDirectoryPage>(R"({"nextCursor":"x"})"));
}

TEST(AdminDirectoryRecordsTest, AnActivityItemNeedsOnlyItsIdAndTime)
{
    // Neither the id nor the time is parsed, so any text passes. The unknown key `other` is
    // ignored, and the missing optional fields stay empty.
    const auto bare = WireCoding::decodeDocument<AdminUserActivityPage>(
        R"({"items":[{"id":"not-a-uuid","createdAt":"ontem","other":3}],"status":"revoked"})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->items.front().id, QStringLiteral("not-a-uuid"));
    EXPECT_FALSE(bare->items.front().title);
    EXPECT_FALSE(bare->items.front().trackedSeconds);
    EXPECT_EQ(bare->status, QStringLiteral("revoked"));
    // An optional key may be left out, but when it is there its type must fit: 1.5 is not a whole
    // number of seconds.
    EXPECT_FALSE(WireCoding::decodeDocument<AdminUserActivityPage>(
        R"({"items":[{"id":"a","createdAt":"b","trackedSeconds":1.5}]})"));
    // Without `createdAt` the item fails and takes its page with it. The next check shows that a
    // status cannot stand in for `items`.
    EXPECT_FALSE(WireCoding::decodeDocument<AdminUserActivityPage>(R"({"items":[{"id":"a"}]})"));
    EXPECT_FALSE(WireCoding::decodeDocument<AdminUserActivityPage>(R"({"status":"active"})"));

    EXPECT_EQ(fromRaw<AdminUserActivityKind>(u"insights"), AdminUserActivityKind::insights);
    EXPECT_FALSE(fromRaw<AdminUserActivityKind>(u"Posts")) << "matching is case-sensitive";
}

TEST(AdminDirectoryRecordsTest, TheRepositoryWithoutABackendRefusesEveryCall)
{
    const UnavailableAdminUserDirectoryRepository repository;
    // One error value is compared with each call's result, so reads and the write must refuse in
    // the same way.
    const ForumRepositoryError unavailable =
        ForumRepositoryError::of(ForumRepositoryError::Kind::remoteUnavailable);
    const QUuid id = QUuid::createUuid();
    EXPECT_EQ(resultOf(repository.currentSession()).error(), unavailable);
    EXPECT_EQ(resultOf(repository.fetchUsers(std::nullopt, 20)).error(), unavailable);
    EXPECT_EQ(resultOf(repository.fetchActivity(id, AdminUserActivityKind::posts, std::nullopt, 20))
                  .error(),
              unavailable);
    EXPECT_EQ(resultOf(repository.developerAccess(id)).error(), unavailable);
    // The same UUID fills both id arguments, since the refusal does not depend on what is passed.
    EXPECT_EQ(resultOf(repository.setDeveloperAccess(id, true, 0, id)).error(), unavailable);
    // The model shows this description as its failure text, and the model's test expects the same
    // sentence, so a new wording must be changed in both places.
    EXPECT_EQ(unavailable.description(),
              QStringLiteral("O serviço remoto do Fórum ainda não foi configurado neste build."));
}

} // namespace
