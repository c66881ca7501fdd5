// The reading of the stored identity records: every key present, of its type, before the
// record's own validation runs.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QJsonObject>
#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

namespace ExternalTaskIdentityJson {

Platform::Result<QJsonObject, QString> object(const QJsonValue& json);
Platform::Result<QString, QString> string(const QJsonObject& object, const QString& key);
Platform::Result<ExternalTaskProvider, QString> provider(const QJsonObject& object);

} // namespace ExternalTaskIdentityJson
