// One load of the calendar screen's external events: current while the screen's request id is
// its id, the local account is the one it was made under and the accounts still have its scope.
#pragma once

#include "Model/Account/LocalAccountLifecycle.h"

#include <QStringList>
#include <QUuid>
#include <optional>

struct CalendarLoadRequest {
    QUuid id;
    QString scope;
    std::optional<QString> googleAccountEmail;
    QStringList microsoftAccountEmails;
    LocalAccountLifecycle::Snapshot accountLifecycle;
};
