// The reporter's private details of a report: a small heading above the text, selectable so it
// can be copied, on a faint warning tint.
#pragma once

#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/AdaptiveColor.h"

class QWidget;

QWidget* forumPrivateDetailsBox(const QString& heading, const QString& details,
                                DesignSystem::TextStyle style,
                                const DesignSystem::AdaptiveColor& color);
