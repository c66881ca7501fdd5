// The inbox's daily digest: the news of the day's newsletters and the assistant's summary of
// the rest of the mail, each empty when its summary gave nothing, and when it was made. Its
// JSON form ("news", "velmo", an optional "generatedAt" in seconds since the reference date)
// is what the daily cache keeps.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

namespace Assistant {

struct VelmoInboxDigest {
    QString news;
    QString velmo;
    std::optional<QDateTime> generatedAt;

    bool operator==(const VelmoInboxDigest&) const = default;

    // "generatedAt" only when there is a time.
    Platform::JsonValue toJson() const;
    // "news" and "velmo" must be texts; a missing "generatedAt" gives no time. A value that
    // does not fit is recorded in `in`.
    static VelmoInboxDigest fromJson(const Platform::JsonDecoder& in);
};

} // namespace Assistant
