// Small directory records for the tests: owner and member sessions, rows, pages, access
// records and activity items.
#pragma once

#include "Integrations/Backend/AdminDirectoryRecords.h"
#include "Integrations/Backend/ForumSession.h"

namespace AdminTesting {

// The default status and moderation are those an authorised owner needs, so a test names just what
// it wants to be different. Fields not set here, such as the role and the synthetic mark, keep
// their own defaults.
inline ForumSession sessionOf(const QUuid& id, ForumUserType type,
                              ForumAccountStatus status = ForumAccountStatus::active,
                              ForumModerationStatus moderation = ForumModerationStatus::clear)
{
    ForumProfile profile;
    profile.id = id;
    profile.displayName = QStringLiteral("Otávio Dono");
    profile.type = type;
    profile.accountStatus = status;
    profile.moderationStatus = moderation;
    ForumSession session;
    session.profile = profile;
    return session;
}

// The static is built once, so each call returns the same UUID. It is also the namespace from
// which row() derives its profile ids.
inline const QUuid& ownerID()
{
    static const QUuid id =
        QUuid::fromString(QStringLiteral("0f8e0a52-4d2c-4b7e-9a55-2f8c1b3d4e01"));
    return id;
}

inline ForumSession owner()
{
    return sessionOf(ownerID(), ForumUserType::owner);
}

inline AdminUserDirectoryRow row(const QString& name, qint64 sequence,
                                 ForumUserType type = ForumUserType::user, qint64 version = 0)
{
    AdminUserDirectoryRow made;
    // A version 5 UUID depends on namespace and name alone: two rows called "Ana" share one
    // profile id, and rows with different names can be told apart.
    made.profileId = QUuid::createUuidV5(ownerID(), name);
    made.sequenceNumber = sequence;
    // The remainder keeps the day between 01 and 28 for any sequence from 0 up: 3 gives
    // 2026-09-04, and 28 wraps round to 2026-09-01.
    made.registeredAt =
        QStringLiteral("2026-09-%1T12:00:00Z").arg(sequence % 28 + 1, 2, 10, QLatin1Char('0'));
    made.type = type;
    made.accessVersion = version;
    made.displayName = name;
    made.identity = {QStringLiteral("apple"),
                     name.toLower().remove(u' ') + QStringLiteral("@example.com"), false,
                     QStringLiteral("OV-%1").arg(sequence)};
    made.usage = {QStringLiteral("active"), 3725, 3};
    made.forum = {4, 12};
    made.insights = {QStringLiteral("localOnly"), 0};
    return made;
}

// Without a cursor the page is the last one, and the model then asks for no more.
inline AdminUserDirectoryPage page(std::vector<AdminUserDirectoryRow> rows,
                                   std::optional<QString> cursor = std::nullopt)
{
    return {std::move(rows), std::move(cursor)};
}

// Matches the row exactly, so a model that reads it finds nothing changed. Tests alter a copy to
// stage a conflict.
inline AdminDeveloperAccess accessOf(const AdminUserDirectoryRow& row)
{
    return {row.profileId, row.type, row.accessVersion};
}

// All items share one time, so the id is what tells them apart. The category matters to the model,
// which leaves out items marked "bug".
inline AdminUserActivityItem item(const QString& id, const QString& title,
                                  std::optional<QString> category = std::nullopt)
{
    AdminUserActivityItem made;
    made.id = id;
    made.createdAt = QStringLiteral("2026-09-30T10:00:00Z");
    made.title = title;
    made.category = std::move(category);
    return made;
}

// The cursor decides whether the model can ask for a further page.
inline AdminUserActivityPage activityPage(std::vector<AdminUserActivityItem> items,
                                          std::optional<QString> cursor = std::nullopt,
                                          std::optional<QString> status = std::nullopt)
{
    return {std::move(items), std::move(cursor), std::move(status)};
}

} // namespace AdminTesting
