// What the table, the identity group, the activity cards and the access control say.
#include "Admin/AdminPendingDeveloperChange.h"
#include "Admin/AdminUserActivityCard.h"
#include "Admin/AdminUserDirectoryCopy.h"
#include "AdminRecords.h"

using namespace AdminTesting;
using AdminUserDirectoryCopy::consent;

namespace {

// Each known status has its own sentence, and an unknown one falls back to a neutral text instead
// of showing the raw value.
TEST(AdminUserDirectoryTextsTest, TheTableSaysWhatEachRowShares)
{
    EXPECT_EQ(consent(QStringLiteral("active")), QStringLiteral("Compartilhamento ativo"));
    EXPECT_EQ(consent(QStringLiteral("revoked")), QStringLiteral("Consentimento revogado"));
    EXPECT_EQ(consent(QStringLiteral("outdated")), QStringLiteral("Consentimento desatualizado"));
    EXPECT_EQ(consent(QStringLiteral("localOnly")), QStringLiteral("Não compartilhados"));
    // The match is exact, so "Active" with a capital is as unknown as "paused".
    for (const char* other : {"Active", "", "paused"})
        EXPECT_EQ(consent(QString::fromUtf8(other)), QStringLiteral("Indisponível")) << other;

    AdminUserDirectoryRow user = row(QStringLiteral("Ana"), 1);
    EXPECT_EQ(AdminUserDirectoryCopy::usageCell(user), QStringLiteral("1h 2m"));
    // A negative total is shown as zero rather than as a negative duration.
    user.usage.trackedSeconds = -5;
    EXPECT_EQ(AdminUserDirectoryCopy::usageCell(user), QStringLiteral("0s"));
    // The status is looked at before the number: once it is not active the cell gives the consent
    // text, although the tracked seconds are still -5.
    user.usage.status = QStringLiteral("outdated");
    EXPECT_EQ(AdminUserDirectoryCopy::usageCell(user),
              QStringLiteral("Consentimento desatualizado"));
    user.usage.status = QStringLiteral("paused");
    EXPECT_EQ(AdminUserDirectoryCopy::usageCell(user), QStringLiteral("Indisponível"));
    EXPECT_EQ(AdminUserDirectoryCopy::insightsCell(user), QStringLiteral("Não compartilhados"));
    user.insights.status = QStringLiteral("active");
    // Zero is a real count when sharing is active, so it is shown as a number and not as missing
    // data.
    EXPECT_EQ(AdminUserDirectoryCopy::insightsCell(user), QStringLiteral("0"));
    user.sequenceNumber.reset();
    EXPECT_EQ(AdminUserDirectoryCopy::sequenceCell(user), QStringLiteral("Pendente"));
    user.identity.email.reset();
    // Without an e-mail the row's code stands in. The sequence number was already removed above,
    // so the code does not depend on it.
    EXPECT_EQ(AdminUserDirectoryCopy::emailOrCode(user), QStringLiteral("OV-1"));
    EXPECT_EQ(AdminUserDirectoryCopy::loadedCount(35), QStringLiteral("35 perfis carregados"));
}

TEST(AdminUserDirectoryTextsTest, TheIdentityGroupNamesHowTheProfileSignedIn)
{
    AdminUserDirectoryRow user = row(QStringLiteral("Ana"), 1);
    // The lambda holds the row by reference and builds the lines anew on each call, so the edits
    // further down show in the next lookup. A label that does not exist gives "(none)", which
    // makes the comparison fail with a readable value.
    const auto value = [&](const char* label) {
        for (const auto& line : AdminUserDirectoryCopy::identityRows(user))
            if (line.label == QString::fromUtf8(label))
                return line.value;
        return QStringLiteral("(none)");
    };
    // The identifier is shown in lower case without the braces that QUuid adds by default.
    EXPECT_EQ(value("UUID"), user.profileId.toString(QUuid::WithoutBraces).toLower());
    EXPECT_EQ(value("Origem"), QStringLiteral("Sign in with Apple"));
    EXPECT_EQ(value("E-mail oculto"), QStringLiteral("Não informado como relay"));
    EXPECT_EQ(value("Estado da conta"), QStringLiteral("Ativa"));
    // Four fields change together, and each of the next four checks reads the line that one of
    // them decides.
    user.identity.kind = QStringLiteral("provisional");
    user.identity.isPrivateEmail = true;
    user.sequenceNumber.reset();
    user.accountStatus = ForumAccountStatus::deleted;
    EXPECT_EQ(value("Origem"), QStringLiteral("Identidade provisória"));
    EXPECT_EQ(value("E-mail oculto"), QStringLiteral("Relay privado da Apple"));
    EXPECT_EQ(value("Número"), QStringLiteral("Ainda não atribuído pelo servidor"));
    EXPECT_EQ(value("Estado da conta"), QStringLiteral("Excluída"));
    // A cleared kind reads the same as "provisional", so a profile is not credited with an Apple
    // sign-in unless the record says so. A missing relay flag likewise reads as not reported.
    user.identity.kind.clear();
    user.identity.isPrivateEmail.reset();
    EXPECT_EQ(value("Origem"), QStringLiteral("Identidade provisória"));
    EXPECT_EQ(value("E-mail oculto"), QStringLiteral("Não informado como relay"));
}

TEST(AdminUserDirectoryTextsTest, ACardOpensAForumPostOnlyForPostsAndComments)
{
    // The constant is in upper case while the post's id is its lower-case form. Both parse to the
    // same QUuid, so letter case does not affect the link.
    const QString uuid = QStringLiteral("0F8E0A52-4D2C-4B7E-9A55-2F8C1B3D4E01");
    AdminUserActivityItem post =
        item(uuid.toLower(), QStringLiteral("Atalhos"), QStringLiteral("suggestion"));
    post.source = QStringLiteral("app");
    const auto card = AdminUserActivityCard::make(post, AdminUserActivityKind::posts);
    EXPECT_EQ(card.forumPost, QUuid::fromString(uuid));
    EXPECT_EQ(card.category, QStringLiteral("Categoria: suggestion"));
    EXPECT_EQ(card.source, QStringLiteral("Origem: app"));
    // The same item with the same valid id gets no link under these two kinds: the kind decides
    // first, the id second.
    EXPECT_FALSE(AdminUserActivityCard::make(post, AdminUserActivityKind::usage).forumPost);
    EXPECT_FALSE(AdminUserActivityCard::make(post, AdminUserActivityKind::insights).forumPost);
    // QUuid::fromString accepts braces too, so parsing alone would let this id through. The card
    // has to check the written form as well.
    post.id = QStringLiteral("{") + uuid + QStringLiteral("}");
    EXPECT_FALSE(AdminUserActivityCard::make(post, AdminUserActivityKind::posts).forumPost)
        << "only the canonical form";
    // A comment links to the post it belongs to, not to itself. Its own id is not used for the
    // link, and without a postId there is none.
    AdminUserActivityItem comment = item(QStringLiteral("c1"), QStringLiteral("x"));
    EXPECT_FALSE(AdminUserActivityCard::make(comment, AdminUserActivityKind::comments).forumPost);
    comment.postId = uuid;
    EXPECT_EQ(AdminUserActivityCard::make(comment, AdminUserActivityKind::comments).forumPost,
              QUuid::fromString(uuid));

    // With neither a title nor a day the card falls back to a general word. Once the day is set it
    // becomes the title, and a duration of -1 is shown as zero.
    AdminUserActivityItem usage;
    usage.id = QStringLiteral("u1");
    usage.createdAt = QStringLiteral("agora");
    EXPECT_EQ(AdminUserActivityCard::make(usage, AdminUserActivityKind::usage).title,
              QStringLiteral("Registro"));
    usage.day = QStringLiteral("2026-09-30");
    usage.trackedSeconds = -1;
    const auto day = AdminUserActivityCard::make(usage, AdminUserActivityKind::usage);
    EXPECT_EQ(day.title, QStringLiteral("2026-09-30"));
    EXPECT_EQ(day.duration, QStringLiteral("0s"));

    const QString none = QStringLiteral("Nenhum registro disponível nesta categoria.");
    EXPECT_EQ(AdminUserActivityCard::emptyText(AdminUserActivityKind::comments, std::nullopt),
              none);
    // For insights an empty list may only mean that nothing is shared, so the consent text
    // replaces the general one. With an active status the list really is empty and the general
    // text returns; with no status it counts as not shared.
    EXPECT_EQ(AdminUserActivityCard::emptyText(AdminUserActivityKind::insights,
                                               QStringLiteral("revoked")),
              QStringLiteral("Consentimento revogado"));
    EXPECT_EQ(
        AdminUserActivityCard::emptyText(AdminUserActivityKind::insights, QStringLiteral("active")),
        none);
    EXPECT_EQ(AdminUserActivityCard::emptyText(AdminUserActivityKind::insights, std::nullopt),
              QStringLiteral("Não compartilhados"));
}

TEST(AdminUserDirectoryTextsTest, APendingChangeAsksInTheProfilesName)
{
    const AdminUserDirectoryRow user = row(QStringLiteral("Ana"), 1);
    // The request is the opposite of the current access: a profile that is not a developer gets
    // enabled true, a developer gets false.
    const auto grant = AdminPendingDeveloperChange::requested(accessOf(user));
    EXPECT_TRUE(grant.enabled);
    EXPECT_EQ(AdminPendingDeveloperChange::requestTitle(accessOf(user)),
              QStringLiteral("Conceder acesso de desenvolvedor"));
    EXPECT_EQ(grant.question(QStringLiteral("Ana")),
              QStringLiteral("Conceder a Ana acesso aos relatos de bug privados?"));
    EXPECT_EQ(grant.confirmTitle(), QStringLiteral("Conceder acesso"));
    // Two requests built from the same access still get different keys. A retry therefore has to
    // reuse the pending change it already has, not build another.
    EXPECT_NE(grant.idempotencyKey,
              AdminPendingDeveloperChange::requested(accessOf(user)).idempotencyKey);

    const AdminDeveloperAccess developer{user.profileId, ForumUserType::developer, 4};
    const auto revoke = AdminPendingDeveloperChange::requested(developer);
    EXPECT_FALSE(revoke.enabled);
    EXPECT_EQ(AdminPendingDeveloperChange::requestTitle(developer),
              QStringLiteral("Revogar acesso de desenvolvedor"));
    EXPECT_EQ(revoke.question(QStringLiteral("Ana")),
              QStringLiteral("Revogar de Ana o acesso aos relatos de bug privados?"));
    EXPECT_EQ(revoke.confirmTitle(), QStringLiteral("Revogar acesso"));
    // After a failure the question stays only if the access read again equals the one it was asked
    // about. Version 4 matches; no record at all does not, and neither does version 5 with the
    // same user type, because something changed in between.
    EXPECT_TRUE(revoke.staysOpenAfterFailure(developer));
    EXPECT_FALSE(revoke.staysOpenAfterFailure(std::nullopt));
    EXPECT_FALSE(revoke.staysOpenAfterFailure(
        AdminDeveloperAccess{user.profileId, ForumUserType::developer, 5}));
}

} // namespace
