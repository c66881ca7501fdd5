// The tones of a toast and the message sources a toast host shows, in order of precedence.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QPointer>
#include <QString>

namespace DesignSystem {

class ToastMessage;

enum class AppToastTone { info, success, warning, error };

QString toastSymbol(AppToastTone tone);
const AdaptiveColor& toastColor(AppToastTone tone);

inline constexpr int defaultToastDurationMs = 2500;

struct AppToastSource {
    QString id;
    QPointer<ToastMessage> message;
    AppToastTone tone = AppToastTone::info;
    int durationMs = defaultToastDurationMs;
};

} // namespace DesignSystem
