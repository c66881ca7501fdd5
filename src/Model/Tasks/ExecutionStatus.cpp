/*
 * Maps each execution status to the Portuguese title shown to the user.
 */
#include "Model/Tasks/ExecutionStatus.h"

QString title(ExecutionStatus status)
{
    switch (status) {
    case ExecutionStatus::todo:
        return QStringLiteral("A fazer");
    case ExecutionStatus::doing:
        return QStringLiteral("Em progresso");
    case ExecutionStatus::blocked:
        return QStringLiteral("Bloqueado");
    case ExecutionStatus::done:
        return QStringLiteral("Concluído");
    }
    // Reached only by a value outside the enumeration, which gets an empty title.
    return {};
}
