// The task a create-task rule action makes, kept as a small JSON object in the action's tag
// value. A text that is not an object at all is taken as a plain title; an object may leave
// out keys, which then take their defaults; text that opens an object but cannot be read as
// one is refused by `read`.
#pragma once

#include <QString>
#include <optional>

struct CreateTaskRulePayload {
    QString title;
    QString priorityRawValue = QStringLiteral("Media");
    QString executionStatusRawValue = QStringLiteral("A fazer");

    // The payload in `text`: the keys of an object (an absent one at its default, the title
    // then empty), or the trimmed text as the title when it does not start with "{". None when
    // the text starts with "{" but is not an object whose present keys hold strings.
    static std::optional<CreateTaskRulePayload> read(const QString& text);
    // What `read` gives, or the trimmed text as the title when it gives none. Never fails.
    static CreateTaskRulePayload decode(const QString& text);
    // A compact JSON object with the three keys.
    QString encodedString() const;

    friend bool operator==(const CreateTaskRulePayload&, const CreateTaskRulePayload&) = default;
};
