// Small forum records the forum suites build their scenarios from.
#pragma once

#include "Integrations/Backend/ForumModerationCase.h"
#include "Integrations/Backend/ForumPostDetail.h"
#include "Integrations/Backend/ForumPostPage.h"
#include "Integrations/Backend/ForumSession.h"
#include "TestTime.h"

namespace ForumTesting {

// The repository's moderation operations, by the names the fake records them under.
inline const QString queue = QStringLiteral("fetchModerationQueue");
inline const QString history = QStringLiteral("fetchModerationHistory");
inline const QString context = QStringLiteral("fetchModerationContext");
inline const QString action = QStringLiteral("performModeration");

// One fixed instant in UTC, so the records' times do not depend on when or where the suite runs.
inline const QDateTime created = TestSupport::utc(2026, 10, 1, 9, 0);

// The default id is drawn anew on each call, so two authors of one name are still two people. Keep
// the returned author, or pass an id, when records must share one.
inline ForumPublicAuthor author(const QString& name, QUuid id = QUuid::createUuid())
{
    return {id, name, ForumRole::member, std::nullopt};
}

// Each call gives a new id and, by default, a new author: two posts by Ana Souza do not share an
// author id. To refer to the same post again, copy it instead of building it twice.
inline ForumPost post(const QString& title, ForumCategory category = ForumCategory::suggestion,
                      ForumPublicAuthor by = author(QStringLiteral("Ana Souza")))
{
    ForumPost post;
    post.id = QUuid::createUuid();
    post.author = std::move(by);
    post.category = category;
    post.title = title;
    post.body = QStringLiteral("Um corpo de publicação com contexto suficiente.");
    post.createdAt = created;
    post.updatedAt = created;
    post.moderationVersion = 3;
    return post;
}

inline ForumComment comment(const ForumPost& on, const QString& body,
                            ForumPublicAuthor by = author(QStringLiteral("Caio Reis")),
                            std::optional<QUuid> parent = std::nullopt)
{
    ForumComment comment;
    comment.id = QUuid::createUuid();
    comment.postID = on.id;
    // Empty for a comment directly under the post. A given parent is not checked to belong to that
    // post.
    comment.parentCommentID = parent;
    comment.author = std::move(by);
    comment.body = body;
    comment.createdAt = created;
    comment.updatedAt = created;
    comment.moderationVersion = 2;
    return comment;
}

inline ForumProfile profile(ForumUserType type = ForumUserType::user,
                            ForumAccountStatus status = ForumAccountStatus::active)
{
    ForumProfile profile;
    profile.id = QUuid::createUuid();
    profile.displayName = QStringLiteral("Bruno Lima");
    profile.type = type;
    profile.accountStatus = status;
    return profile;
}

inline ForumSession signedIn(const ForumProfile& profile)
{
    // The capabilities are worked out from the profile, so a suspended or developer profile
    // changes them too. The accepted versions equal those in force, so no acceptance is pending.
    return {profile, ForumCapabilities::forProfile(profile), false,
            ForumPolicyStatus{{QStringLiteral("d1"), QStringLiteral("r1")},
                              ForumPolicyVersions{QStringLiteral("d1"), QStringLiteral("r1")},
                              false}};
}

inline ForumPostPage page(std::vector<ForumPost> posts,
                          std::optional<QString> cursor = std::nullopt)
{
    ForumPostPage page{std::move(posts), std::nullopt};
    // Without a cursor the page counts as the last one.
    if (cursor)
        page.nextCursor = ForumPageCursor{*cursor};
    return page;
}

// An open case about a post, reported for a scam.
inline ForumModerationCase moderationCase(const QString& title)
{
    ForumModerationCase made;
    made.report.id = QUuid::createUuid();
    // A fresh id that matches no post built elsewhere, so a test that needs it has to read it from
    // the case.
    made.report.target = {ForumTargetKind::post, QUuid::createUuid()};
    made.report.reason = ForumReportReason::scam;
    made.report.createdAt = created;
    made.targetTitle = title;
    made.targetExcerpt = QStringLiteral("Um trecho do conteúdo denunciado.");
    made.reportedAuthor = author(QStringLiteral("Caio Prado"));
    made.targetVersion = 4;
    return made;
}

// Keeps the order of the posts, so a comparison checks the order as well as the content.
inline QStringList titles(const std::vector<ForumPost>& posts)
{
    QStringList titles;
    for (const ForumPost& post : posts)
        titles << post.title;
    return titles;
}

} // namespace ForumTesting
