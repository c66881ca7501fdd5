// The texts the directory's table and detail show of the backend's values: consent statuses,
// user types, account states, the row's cells and the detail's identity rows.
#pragma once

#include "Integrations/Backend/AdminDirectoryRecords.h"

#include <QList>
#include <QString>

namespace AdminUserDirectoryCopy {

// By exact comparison; any other text, the empty one included, is "Indisponível".
QString consent(const QString& status);
QString userType(ForumUserType type);
QString accountStatus(ForumAccountStatus status);

// The table's cells.
QString sequenceCell(const AdminUserDirectoryRow& row);
QString emailOrCode(const AdminUserDirectoryRow& row);
QString usageCell(const AdminUserDirectoryRow& row);
QString insightsCell(const AdminUserDirectoryRow& row);
// The footer: "35 perfis carregados".
QString loadedCount(qsizetype count);

struct LabelledValue {
    QString label;
    QString value;
};
// The detail's "Identidade verificada", in order.
QList<LabelledValue> identityRows(const AdminUserDirectoryRow& row);

} // namespace AdminUserDirectoryCopy
