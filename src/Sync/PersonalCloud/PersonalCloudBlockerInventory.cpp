#include "Sync/PersonalCloud/PersonalCloudBlockerInventory.h"

namespace PersonalCloudBlockerInventory {

const QList<PersonalCloudReadinessBlocker>& current()
{
    using B = PersonalCloudBlockerID;
    static const QList<PersonalCloudReadinessBlocker> inventory{
        {B::capabilityNotAssociated,
         QStringLiteral("The target has no associated CloudKit entitlement or approved container provisioning."),
         {QStringLiteral("CMakeLists.txt"), QStringLiteral("src/Sync/PersonalCloud")},
         true},
        {B::remoteNotificationsNotConfigured,
         QStringLiteral("The target has no approved remote-notification capability for persistent CloudKit mirroring."),
         {QStringLiteral("CMakeLists.txt"), QStringLiteral("src/App/Entry")},
         true},
        {B::crossBoundaryRelationships,
         QStringLiteral("ActivitySegment, ActiveTaskSession and AttributionCorrection still reference cloud models by relationship; they must become stableID strings (two-step migration) before the local-only configuration can be split."),
         {QStringLiteral("src/Model/Activity/ActivitySegment.h"),
          QStringLiteral("src/Model/Activity/ActiveTaskSession.h"),
          QStringLiteral("src/Model/Rules/AttributionCorrection.h"),
          QStringLiteral("src/Model/Schema/StoreSchema.cpp")},
         true},
        {B::storeLocationMigration,
         QStringLiteral("The active unsandboxed store and historical sandbox store have not been reconciled through a verified migration."),
         {QStringLiteral("src/App/Widgets/Orv_VelmoApp.cpp")},
         true},
        {B::completeStoreInventory,
         QStringLiteral("A full record-count manifest and restore validation for every personal model have not been run against the real store."),
         {QStringLiteral("src/Model/Schema/StoreSchema.cpp"),
          QStringLiteral("src/Sync/LocalDataExport.cpp")},
         true},
        {B::manualBibleCloudSchema,
         QStringLiteral("The dormant manual Bible CloudKit record schema must be isolated or migrated before SwiftData mirroring uses the same container."),
         {QStringLiteral("src/Sync/BibleCloud/BibleCloudSyncController.cpp")},
         true},
        {B::realAccountValidation,
         QStringLiteral("Provisioning and account-state behavior have not been validated with a dedicated real iCloud test account."),
         {},
         true},
        {B::twoMacValidation,
         QStringLiteral("Initial upload, conflicts, deletes, reinstall, and account transitions have not been validated on two Macs."),
         {},
         true},
    };
    return inventory;
}

} // namespace PersonalCloudBlockerInventory
