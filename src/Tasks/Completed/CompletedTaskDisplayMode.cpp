/*
 * Maps each display mode to the one text that serves as both stored value and title, and back.
 * Changing a text leaves settings stored under the old one unreadable.
 */
#include "Tasks/Completed/CompletedTaskDisplayMode.h"

namespace CompletedTaskDisplayModes {

QList<CompletedTaskDisplayMode> all()
{
    return {CompletedTaskDisplayMode::list, CompletedTaskDisplayMode::twoDays,
            CompletedTaskDisplayMode::week, CompletedTaskDisplayMode::month};
}

QString rawValue(CompletedTaskDisplayMode mode)
{
    switch (mode) {
    case CompletedTaskDisplayMode::list:
        return QStringLiteral("Lista");
    case CompletedTaskDisplayMode::twoDays:
        return QStringLiteral("2 dias");
    case CompletedTaskDisplayMode::week:
        return QStringLiteral("1 semana");
    case CompletedTaskDisplayMode::month:
        return QStringLiteral("Mês");
    }
    return {};
}

std::optional<CompletedTaskDisplayMode> fromRaw(const QString& raw)
{
    // Searches through `all`, so a mode left out of that list could be stored but never read back.
    for (const CompletedTaskDisplayMode mode : all())
        if (rawValue(mode) == raw)
            return mode;
    return std::nullopt;
}

} // namespace CompletedTaskDisplayModes
