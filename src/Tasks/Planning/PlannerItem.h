// One of the day's tasks as the on-device model is asked to order it.
#pragma once

#include <QString>

struct PlannerItem {
    QString id;
    QString title;
    // The priority's stored word: "Baixa", "Media", "Alta" or "Urgente".
    QString priority;
    qint64 estimateMinutes = 0;
};
