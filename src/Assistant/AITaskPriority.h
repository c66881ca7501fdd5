// The priority the model may give a drafted task: one of four asked-for levels, or
// "naoInformada" when the sentence asks for none. The raw values are the case names.
#pragma once

#include "Platform/LanguageModel/GenerationSchema.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace Assistant {

enum class AITaskPriority { baixa, media, alta, urgente, naoInformada };

inline constexpr std::array allAITaskPriorities = {AITaskPriority::baixa, AITaskPriority::media,
                                                   AITaskPriority::alta, AITaskPriority::urgente,
                                                   AITaskPriority::naoInformada};

QString rawValue(AITaskPriority priority);
// Exact, case-sensitive match; any other text names no priority.
std::optional<AITaskPriority> aiTaskPriorityFromRaw(QStringView raw);

// The choice of the five raw values, with its description for the model.
Platform::GenerationSchema aiTaskPrioritySchema();

} // namespace Assistant
