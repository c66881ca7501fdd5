// The design system's colour of a forum label's tone.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "Forum/ForumLabels.h"

DesignSystem::AdaptiveColor forumToneColor(ForumLabels::Tone tone);
