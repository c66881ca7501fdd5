// How the completed-tasks view shows its tasks, stored by raw value under
// "completedTaskDisplayMode": a list, or a calendar of two days, a week or a month.
#pragma once

#include <QList>
#include <QString>
#include <optional>

enum class CompletedTaskDisplayMode { list, twoDays, week, month };

namespace CompletedTaskDisplayModes {

inline const QString defaultsKey = QStringLiteral("completedTaskDisplayMode");

QList<CompletedTaskDisplayMode> all();
// "Lista", "2 dias", "1 semana", "Mês": also the tab's title.
QString rawValue(CompletedTaskDisplayMode mode);
std::optional<CompletedTaskDisplayMode> fromRaw(const QString& raw);

} // namespace CompletedTaskDisplayModes
