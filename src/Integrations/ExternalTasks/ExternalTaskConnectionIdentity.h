// The connected account a read is made for: its provider-confirmed e-mail proves which tasks
// are the user's, and its trusted origins which task links may be kept.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"
#include "Integrations/ExternalTasks/ExternalTaskTrustedWebOrigin.h"

#include <QSet>
#include <QString>

struct ExternalTaskConnectionIdentity {
    ExternalTaskProvider provider = ExternalTaskProvider::jira;
    QString remoteAccountID;
    // In the form of ExternalTaskEmail::normalized.
    QString confirmedEmail;
    QSet<ExternalTaskTrustedWebOrigin> trustedWebOrigins;

    bool operator==(const ExternalTaskConnectionIdentity&) const = default;
};
