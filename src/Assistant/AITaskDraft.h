// The structured draft of one task that the model generates from a typed sentence, before
// it is checked and merged into the rule-based proposal. It stays apart from `TaskDraft`: it is
// the model's wire form (its schema's six fields, free-text priority and project name), and
// `CoreAITaskParser::merge` is the one place that turns it into the capture's proposal.
#pragma once

#include "Assistant/AITaskPriority.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/GenerationSchema.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Assistant {

struct AITaskDraft {
    QString title;
    QString detail;
    AITaskPriority priority = AITaskPriority::naoInformada;
    qint64 estimateMinutes = 0;
    QStringList tags;
    QString projectName;

    // The six properties in this order, all required, with the descriptions and guides the
    // model is given.
    static const Platform::GenerationSchema& generationSchema();

    // The draft held by a generated structure; none when it does not fit the schema.
    static std::optional<AITaskDraft> fromGenerated(const Platform::JsonValue& content);

    bool operator==(const AITaskDraft&) const = default;
};

} // namespace Assistant
