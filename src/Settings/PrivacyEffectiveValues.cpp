/*
 * Builds the label and value rows that describe what the tracker stores, deriving them from an
 * ActivityTrackingSnapshot rather than from the record's raw switches.
 */
#include "Settings/PrivacyEffectiveValues.h"

#include "Activity/ActivityTrackingSnapshot.h"

namespace PrivacyEffectiveValues {

QList<PrivacyEffectiveValue> make(const AppSettings& settings)
{
    // Outside the recording state the snapshot allows neither storage switch.
    const ActivityTrackingSnapshot snapshot = ActivityTrackingSnapshot::make(&settings);
    // The first three rows follow the snapshot; the last two are fixed text under any settings.
    // With the full titles switch on but tracking off, the rows read "sem registro" and
    // "sanitizado", not "permitido".
    return {
        {QStringLiteral("Efetivo: contrato helper"),
         snapshot.canRecordMetadata ? QStringLiteral("pode registrar metadados")
                                    : QStringLiteral("sem registro")},
        {QStringLiteral("Efetivo: títulos completos"), snapshot.storeFullWindowTitles
                                                           ? QStringLiteral("permitido")
                                                           : QStringLiteral("sanitizado")},
        {QStringLiteral("Efetivo: query strings"),
         snapshot.storeURLQueryStrings ? QStringLiteral("permitido") : QStringLiteral("removido")},
        {QStringLiteral("Padrão"), QStringLiteral("metadados mínimos e URLs sanitizadas")},
        {QStringLiteral("Automação de navegadores"), QStringLiteral("por app/navegador")},
    };
}

} // namespace PrivacyEffectiveValues
