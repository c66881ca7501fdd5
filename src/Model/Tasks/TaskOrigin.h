// What a task made from an e-mail or a meeting keeps of where it came from: the link it stores
// as its source and which of the two it was, for the line the window says once it is made.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

struct TaskOrigin {
    enum class Kind { email, meeting };

    Kind kind = Kind::email;
    // The task's source link; none when the origin has no link.
    std::optional<QString> link;

    // The message's web address, when it has one.
    static TaskOrigin email(const std::optional<QUrl>& messageWebURL);
    // The event's own page first, else its meeting link.
    static TaskOrigin meeting(const QString& eventLink, const QString& meetLink);

    bool operator==(const TaskOrigin&) const = default;
};
