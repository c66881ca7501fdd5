// The inbox digest generation: two plain-text summaries side by side, each in a session of its
// own (the newsletters' news, and the day's other mail), both awaited whatever happens. A
// summary that is blank or over 3,000 characters counts as empty; with both empty there is no
// digest. A failure of either ends the digest with that failure, the other summary stopped
// first. Gives nothing when the model is unavailable.
#pragma once

#include "Assistant/VelmoInboxDigest.h"
#include "Assistant/VelmoSkillControl.h"

#include <QStringList>

namespace Platform {
class Clock;
class LanguageModel;
} // namespace Platform

namespace Assistant::CoreAIInboxVelmo {

inline constexpr qsizetype maximumLines = 20;
inline constexpr qsizetype maximumLineCharacters = 500;
inline constexpr qsizetype maximumAnswerCharacters = 3000;

QFuture<VelmoSkillResult<VelmoInboxDigest>> generate(Platform::LanguageModel& model,
                                                     const QStringList& newsletterLines,
                                                     const QStringList& briefingLines,
                                                     const Platform::Clock& clock,
                                                     Platform::CancellationToken token);

QFuture<VelmoSkillResult<QString>> summarize(Platform::LanguageModel& model, const QString& role,
                                             const QStringList& lines,
                                             Platform::CancellationToken token);

QString newsletterRole();
QString dayRole();
QString instructions(const QString& role);
QString prompt(const QStringList& lines);

} // namespace Assistant::CoreAIInboxVelmo
