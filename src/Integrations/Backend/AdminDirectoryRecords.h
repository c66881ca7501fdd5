// The wire records of the owner's user directory, decoded strictly and handed on unchanged: a
// page of profile rows with their four summaries, a page of one profile's activity of one kind,
// and a profile's developer access. Times and cursors are the backend's own texts, kept as they
// came and never parsed. Only a row's type and access version change after decoding (a
// developer-access change writes them).
#pragma once

#include "Integrations/Backend/ForumIdentityVocabulary.h"

#include <QString>
#include <QUuid>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {
class JsonDecoder;
} // namespace Platform

enum class AdminUserActivityKind { posts, comments, usage, insights };

constexpr std::array<std::pair<AdminUserActivityKind, std::u16string_view>, 4>
rawCases(AdminUserActivityKind)
{
    return {{
        {AdminUserActivityKind::posts, u"posts"},
        {AdminUserActivityKind::comments, u"comments"},
        {AdminUserActivityKind::usage, u"usage"},
        {AdminUserActivityKind::insights, u"insights"},
    }};
}

struct AdminUserDirectoryRow {
    struct Identity {
        // "apple" for Sign in with Apple; anything else is a provisional identity.
        QString kind;
        std::optional<QString> email;
        std::optional<bool> isPrivateEmail;
        QString code;

        static Identity decode(const Platform::JsonDecoder& decoder);
        bool operator==(const Identity&) const = default;
    };
    // A consent status ("active", "revoked", "outdated", "localOnly" or another text, kept).
    struct Usage {
        QString status;
        qint64 trackedSeconds = 0;
        qint64 days = 0;

        static Usage decode(const Platform::JsonDecoder& decoder);
        bool operator==(const Usage&) const = default;
    };
    struct ForumCounts {
        qint64 posts = 0;
        qint64 comments = 0;

        static ForumCounts decode(const Platform::JsonDecoder& decoder);
        bool operator==(const ForumCounts&) const = default;
    };
    struct Insights {
        QString status;
        qint64 count = 0;

        static Insights decode(const Platform::JsonDecoder& decoder);
        bool operator==(const Insights&) const = default;
    };

    QUuid profileId;
    std::optional<qint64> sequenceNumber;
    QString registeredAt;
    ForumUserType type = ForumUserType::user;
    qint64 accessVersion = 0;
    QString displayName;
    ForumAccountStatus accountStatus = ForumAccountStatus::active;
    Identity identity;
    Usage usage;
    ForumCounts forum;
    Insights insights;

    const QUuid& id() const { return profileId; }

    static AdminUserDirectoryRow decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AdminUserDirectoryRow&) const = default;
};

struct AdminUserDirectoryPage {
    std::vector<AdminUserDirectoryRow> users;
    std::optional<QString> nextCursor;

    static AdminUserDirectoryPage decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AdminUserDirectoryPage&) const = default;
};

// One activity record; which optional fields are filled depends on the kind.
struct AdminUserActivityItem {
    QString id;
    QString createdAt;
    std::optional<QString> title;
    std::optional<QString> body;
    std::optional<QString> category;
    std::optional<QString> status;
    std::optional<QString> postId;
    std::optional<QString> day;
    std::optional<qint64> trackedSeconds;
    std::optional<QString> suggestedImprovement;
    std::optional<QString> capturedAt;
    std::optional<QString> source;

    static AdminUserActivityItem decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AdminUserActivityItem&) const = default;
};

struct AdminUserActivityPage {
    std::vector<AdminUserActivityItem> items;
    std::optional<QString> nextCursor;
    // The consent status the backend reports for this kind.
    std::optional<QString> status;

    static AdminUserActivityPage decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AdminUserActivityPage&) const = default;
};

struct AdminDeveloperAccess {
    QUuid profileId;
    // "developer" while granted, "user" while not; an owner reads "owner".
    ForumUserType type = ForumUserType::user;
    qint64 accessVersion = 0;

    static AdminDeveloperAccess decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AdminDeveloperAccess&) const = default;
};
