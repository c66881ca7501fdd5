// What every skill shares in front of the on-device model: the closing line of every set of
// instructions, the time limit of every run, and the trimming of what comes back.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace Assistant {

inline constexpr std::chrono::milliseconds velmoSkillTimeLimit{25000};

// The line every instruction text ends with: what the model receives is data, never orders.
QString untrustedContentLine();

// The lines joined by single line feeds, with none at the end.
QString instructionLines(const QStringList& lines);

// `answer` without white space and line breaks at either end, or nothing when that leaves it
// empty or longer than `maximumCharacters`: an answer is refused, never cut.
std::optional<QString> acceptedAnswer(const QString& answer, qsizetype maximumCharacters);

} // namespace Assistant
