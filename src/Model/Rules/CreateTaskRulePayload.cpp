#include "Model/Rules/CreateTaskRulePayload.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString titleKey = QStringLiteral("title");
const QString priorityKey = QStringLiteral("priorityRawValue");
const QString executionStatusKey = QStringLiteral("executionStatusRawValue");
} // namespace

CreateTaskRulePayload CreateTaskRulePayload::decode(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QJsonObject object = QJsonDocument::fromJson(trimmed.toUtf8()).object();
    const QJsonValue title = object.value(titleKey);
    const QJsonValue priority = object.value(priorityKey);
    const QJsonValue executionStatus = object.value(executionStatusKey);
    if (!title.isString() || !priority.isString() || !executionStatus.isString())
        return {trimmed};
    return {title.toString(), priority.toString(), executionStatus.toString()};
}

QString CreateTaskRulePayload::encodedString() const
{
    const QJsonObject object{{titleKey, title},
                             {priorityKey, priorityRawValue},
                             {executionStatusKey, executionStatusRawValue}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
