/*
 * Builds a moment's identifier from its raw value and picks its fixed Portuguese title and body by
 * switch.
 */
#include "Routines/RitualNotificationMoment.h"

#include "Model/Common/RawValueEnum.h"

QString identifier(RitualNotificationMoment moment)
{
    // `morning` gives "ovvelmo.ritual.morning". Changing the prefix or a raw value would cut
    // pending requests and occurrence records off from their moment.
    return QStringLiteral("ovvelmo.ritual.") + rawValue(moment);
}

QString title(RitualNotificationMoment moment)
{
    switch (moment) {
    case RitualNotificationMoment::morning:
        return QStringLiteral("Orv-Velmo");
    case RitualNotificationMoment::reading:
        return QStringLiteral("Leitura do dia");
    case RitualNotificationMoment::afternoon:
        return QStringLiteral("Pausa");
    case RitualNotificationMoment::evening:
        return QStringLiteral("Fechar o dia");
    }
    // A value outside the four moments gets an empty title, and likewise an empty body below.
    return {};
}

QString body(RitualNotificationMoment moment)
{
    switch (moment) {
    case RitualNotificationMoment::morning:
        return QStringLiteral(
            "Halo. Bom dia. Eu já estou aqui. Escolha o primeiro passo com calma.");
    case RitualNotificationMoment::reading:
        return QStringLiteral("Halo. Dois minutos de leitura. Sem pressa, só presença.");
    case RitualNotificationMoment::afternoon:
        return QStringLiteral("Halo. Respire um pouco. Água?");
    case RitualNotificationMoment::evening:
        return QStringLiteral(
            "Halo. O dia pode terminar sem cobrança. Anote o que precisa voltar amanhã.");
    }
    return {};
}
