// A grant or revoke of developer access waiting for the owner's confirmation: the access as the
// owner saw it (the expected state of the change), whether it grants, and the one idempotency
// key every attempt to confirm it sends. Also the texts of the access control.
#pragma once

#include "Integrations/Backend/AdminDirectoryRecords.h"

#include <QUuid>
#include <optional>

struct AdminPendingDeveloperChange {
    AdminDeveloperAccess access;
    bool enabled = false;
    QUuid idempotencyKey;

    // A new change of `current` (never an owner's), with a new key: a grant unless the
    // profile is a developer.
    static AdminPendingDeveloperChange requested(const AdminDeveloperAccess& current);
    // After a confirmation the model did not apply: the question stays open, with its key,
    // only while the model still shows the very access it was asked about.
    bool staysOpenAfterFailure(const std::optional<AdminDeveloperAccess>& shown) const;

    QString question(const QString& displayName) const;
    QString confirmTitle() const;

    // The button that asks for a change of `access`.
    static QString requestTitle(const AdminDeveloperAccess& access);

    bool operator==(const AdminPendingDeveloperChange&) const = default;
};
