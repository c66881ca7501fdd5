// One of the day's tasks as the on-device model is asked to order it.
#pragma once

#include <QString>

namespace Assistant {

struct PlannerItem {
    QString id; // handed back unchanged in the proposed order
    QString title;
    // The priority's stored word: "Baixa", "Media", "Alta" or "Urgente".
    QString priority;
    qint64 estimateMinutes = 0;

    bool operator==(const PlannerItem&) const = default;
};

} // namespace Assistant
