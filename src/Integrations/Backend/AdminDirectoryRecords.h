// The wire records of the owner's user directory, decoded whole and handed on unchanged: a page
// of member rows, a page of one member's activity, and a member's developer access. The
// directory's cursors are plain texts. A row's summaries (identity, usage, forum, insights) are
// the directory screen's to read; the client keeps them as the JSON they came as.
#pragma once

#include "Integrations/Backend/ForumIdentityVocabulary.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

enum class AdminUserActivityKind { posts, comments, usage, insights };

template <> struct RawCases<AdminUserActivityKind> {
    static constexpr std::array<RawCase<AdminUserActivityKind>, 4> cases{
        {{AdminUserActivityKind::posts, u"posts"},
         {AdminUserActivityKind::comments, u"comments"},
         {AdminUserActivityKind::usage, u"usage"},
         {AdminUserActivityKind::insights, u"insights"}}};
};

struct AdminUserDirectoryRow {
    QUuid profileId;
    std::optional<qint64> sequenceNumber;
    QDateTime registeredAt;
    ForumUserType type = ForumUserType::user;
    qint64 accessVersion = 0;
    QString displayName;
    ForumAccountStatus accountStatus = ForumAccountStatus::active;
    Platform::JsonValue identity;
    Platform::JsonValue usage;
    Platform::JsonValue forum;
    Platform::JsonValue insights;

    static AdminUserDirectoryRow decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AdminUserDirectoryRow&) const = default;
};

struct AdminUserDirectoryPage {
    std::vector<AdminUserDirectoryRow> users;
    std::optional<QString> nextCursor;

    static AdminUserDirectoryPage decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AdminUserDirectoryPage&) const = default;
};

struct AdminUserActivityItem {
    QUuid id;
    QDateTime createdAt;
    std::optional<QString> title;
    std::optional<QString> body;
    std::optional<QString> category;
    std::optional<QString> status;
    std::optional<QUuid> postId;
    std::optional<QString> day;
    std::optional<qint64> trackedSeconds;
    std::optional<QString> suggestedImprovement;
    std::optional<QDateTime> capturedAt;
    std::optional<QString> source;

    static AdminUserActivityItem decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AdminUserActivityItem&) const = default;
};

struct AdminUserActivityPage {
    std::vector<AdminUserActivityItem> items;
    std::optional<QString> nextCursor;
    std::optional<QString> status;

    static AdminUserActivityPage decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AdminUserActivityPage&) const = default;
};

struct AdminDeveloperAccess {
    QUuid profileId;
    ForumUserType type = ForumUserType::user;
    qint64 accessVersion = 0;

    static AdminDeveloperAccess decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AdminDeveloperAccess&) const = default;
};
