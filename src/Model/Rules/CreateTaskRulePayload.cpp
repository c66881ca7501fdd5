/*
 * Converts between the text kept in a rule action and the task it describes. Reading is strict in
 * read, which reports a malformed object, and lenient in decode, which builds on it and turns such
 * text into a title. Writing and reading share the same key constants, so renaming a key makes
 * older text lose that value to its default.
 */
#include "Model/Rules/CreateTaskRulePayload.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString titleKey = QStringLiteral("title");
const QString priorityKey = QStringLiteral("priorityRawValue");
const QString executionStatusKey = QStringLiteral("executionStatusRawValue");

// The key's text into `target`; false when the key holds anything but a string.
bool readKey(const QJsonObject& object, const QString& key, QString& target)
{
    // An absent key leaves the default in target, whereas an explicit JSON null is present but not
    // a string and is refused.
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return true;
    if (!value.isString())
        return false;
    target = value.toString();
    return true;
}
} // namespace

std::optional<CreateTaskRulePayload> CreateTaskRulePayload::read(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Only an opening brace selects JSON, so "[1]" becomes a title, and blank text gives an empty
    // title.
    if (!trimmed.startsWith(u'{'))
        return CreateTaskRulePayload{trimmed};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    CreateTaskRulePayload payload;
    if (!readKey(object, titleKey, payload.title) ||
        !readKey(object, priorityKey, payload.priorityRawValue) ||
        !readKey(object, executionStatusKey, payload.executionStatusRawValue))
        return std::nullopt;
    return payload;
}

CreateTaskRulePayload CreateTaskRulePayload::decode(const QString& text)
{
    // For example, {"title": 5} is refused by read, so the whole text becomes the title, with
    // default priority and status.
    return read(text).value_or(CreateTaskRulePayload{text.trimmed()});
}

QString CreateTaskRulePayload::encodedString() const
{
    const QJsonObject object{{titleKey, title},
                             {priorityKey, priorityRawValue},
                             {executionStatusKey, executionStatusRawValue}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
