/*
 * Looks up the fixed Portuguese title and the colour token of a priority through two independent
 * switches, so a new level needs a case in both.
 */
#include "DesignSystem/Rules/PriorityLevel.h"

#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

namespace DesignSystem {

QString priorityTitle(PriorityLevel level)
{
    switch (level) {
    case PriorityLevel::low:
        return QStringLiteral("Baixa");
    case PriorityLevel::medium:
        return QStringLiteral("Média");
    case PriorityLevel::high:
        return QStringLiteral("Alta");
    case PriorityLevel::urgent:
        return QStringLiteral("Urgente");
    }
    // Only a value outside the enumerators gets here, and its title is a null string.
    return {};
}

AdaptiveColor priorityColor(PriorityLevel level)
{
    switch (level) {
    case PriorityLevel::low:
        return SystemColor::secondaryLabel();
    case PriorityLevel::medium:
        return SemanticColor::info();
    case PriorityLevel::high:
        return SemanticColor::warning();
    case PriorityLevel::urgent:
        return SemanticColor::danger();
    }
    // An unknown value shares low's neutral label colour.
    return SystemColor::secondaryLabel();
}

} // namespace DesignSystem
