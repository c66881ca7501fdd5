// The task a create-task rule action makes, kept as a small JSON object in the action's tag
// value. Reading never fails: a text that is not such an object is taken as a plain title.
#pragma once

#include <QString>

struct CreateTaskRulePayload {
    QString title;
    QString priorityRawValue = QStringLiteral("Media");
    QString executionStatusRawValue = QStringLiteral("A fazer");

    // The payload in `text`, or one whose title is the trimmed text, with the default
    // priority and status, when the text is not an object holding the three keys as strings.
    static CreateTaskRulePayload decode(const QString& text);
    // A compact JSON object with the three keys.
    QString encodedString() const;

    friend bool operator==(const CreateTaskRulePayload&, const CreateTaskRulePayload&) = default;
};
