/*
 * Supplies a fixed, ordered list of blockers, each with an id, a Portuguese summary and the source
 * paths it concerns. Nothing here tests whether a blocker still stands: an entry remains until it
 * is taken out of the list. PersonalCloudStatePresentation finds entries by id in the list it is
 * handed and takes the first match, so a second entry with the same id would not be found.
 */
#include "Sync/PersonalCloud/PersonalCloudBlockerInventory.h"

namespace PersonalCloudBlockerInventory {

// The reference points to a function-local static, so it stays valid after the call, and C++
// guarantees that concurrent first calls build the list only once.
const QList<PersonalCloudReadinessBlocker>& current()
{
    using B = PersonalCloudBlockerID;
    // Summaries can reach the user joined by single spaces, so each has to be a full sentence with
    // its own full stop. The last two entries name no path, so code that reads the paths must
    // accept an empty list. The ids accountChanged, accountMarkerUnreadable and
    // accountIsolationUnverified have no entry here; migrationPresentation() carries its own texts
    // for them, and describableBlockers() leaves them out when given this list.
    static const QList<PersonalCloudReadinessBlocker> inventory{
        {B::capabilityNotAssociated,
         QStringLiteral(
             "O programa ainda não tem a permissão da nuvem pessoal nem um contêiner aprovado."),
         {QStringLiteral("CMakeLists.txt"), QStringLiteral("src/Sync/PersonalCloud")},
         true},
        {B::remoteNotificationsNotConfigured,
         QStringLiteral(
             "O programa ainda não tem a permissão aprovada de notificações remotas para espelhar os dados na nuvem pessoal continuamente."),
         {QStringLiteral("CMakeLists.txt"), QStringLiteral("src/App/Entry")},
         true},
        {B::crossBoundaryRelationships,
         QStringLiteral(
             "ActivitySegment, ActiveTaskSession e AttributionCorrection ainda apontam para modelos da nuvem por relação; eles precisam passar a guardar o stableID como texto (migração em duas etapas) antes que a configuração somente local possa ser separada."),
         {QStringLiteral("src/Model/Activity/ActivitySegment.h"),
          QStringLiteral("src/Model/Activity/ActiveTaskSession.h"),
          QStringLiteral("src/Model/Rules/AttributionCorrection.h"),
          QStringLiteral("src/Model/Schema/StoreSchema.cpp")},
         true},
        {B::storeLocationMigration,
         QStringLiteral(
             "O banco de dados ativo e o de uma versão anterior ainda não foram conciliados por uma migração verificada."),
         {QStringLiteral("src/App/Widgets/Orv_VelmoApp.cpp")},
         true},
        {B::completeStoreInventory,
         QStringLiteral(
             "A contagem completa de registros e a validação da restauração de cada modelo pessoal ainda não foram feitas no banco de dados real."),
         {QStringLiteral("src/Model/Schema/StoreSchema.cpp"),
          QStringLiteral("src/Sync/LocalDataExport.cpp")},
         true},
        {B::manualBibleCloudSchema,
         QStringLiteral(
             "O esquema inativo dos registros da Bíblia na nuvem pessoal precisa ser isolado ou migrado antes que o espelhamento do banco de dados use o mesmo contêiner."),
         {QStringLiteral("src/Sync/BibleCloud/BibleCloudSyncController.cpp")},
         true},
        {B::realAccountValidation,
         QStringLiteral(
             "A configuração do serviço e os estados da conta ainda não foram validados com uma conta real da nuvem pessoal dedicada a testes."),
         {},
         true},
        {B::twoMacValidation,
         QStringLiteral(
             "O primeiro envio, os conflitos, as exclusões, a reinstalação e as trocas de conta ainda não foram validados em dois computadores."),
         {},
         true},
    };
    return inventory;
}

} // namespace PersonalCloudBlockerInventory
