// How a task's stored check-run and pull-request states look: icon, colour and label. States
// are matched exactly, letter case included; anything unknown looks neutral.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QString>

namespace RepoStatusStyle {

QString checksIcon(const QString& checksState);
DesignSystem::AdaptiveColor checksColor(const QString& checksState);
QString checksLabel(const QString& checksState);
DesignSystem::AdaptiveColor prColor(const QString& pullRequestState);
// What the task row announces for its pull-request dot.
QString prLabel(const QString& pullRequestState);

} // namespace RepoStatusStyle
