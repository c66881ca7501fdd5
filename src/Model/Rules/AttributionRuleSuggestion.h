// A rule the corrections of the user propose: what it would match, where it would send the
// time, how often and how lately the user did that by hand, and a few examples of it.
#pragma once

#include "Model/Rules/AttributionRuleField.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

class IssueTask;
class Project;

struct AttributionRuleSuggestion {
    AttributionRuleField field = AttributionRuleField::appName;
    QString matchText;
    IssueTask* task = nullptr;
    Project* project = nullptr;
    int occurrenceCount = 0;
    double confidence = 0;
    int score = 0;
    std::optional<QDateTime> latestCorrectionAt;
    QStringList evidenceSamples;

    // The field's raw value, the lower-cased text and the task's and project's stable IDs
    // (empty without one), joined by "|".
    QString id() const;
    // "Aprendida: ", the field's label, a space and the text.
    QString name() const;
    // The task's title or "Sem tarefa", " / ", the project's name or "Sem projeto".
    QString targetDescription() const;
    // The first two samples joined by " | ", or "Sem amostras de contexto".
    QString evidenceDescription() const;
};
