/*
 * Supplies the Portuguese title shown for each priority.
 */
#include "Model/Tasks/TaskPriority.h"

QString title(TaskPriority priority)
{
    switch (priority) {
    case TaskPriority::low:
        return QStringLiteral("Baixa");
    case TaskPriority::medium:
        return QStringLiteral("Média");
    case TaskPriority::high:
        return QStringLiteral("Alta");
    case TaskPriority::urgent:
        return QStringLiteral("Urgente");
    }
    // Reached only by a value outside the enumerators, which gets a null string.
    return {};
}
