// Where the desktop's preferred colour scheme comes from; the theme follows it under `system`.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"

#include <QObject>
#include <optional>

namespace DesignSystem {

class SystemAppearanceSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // None while nothing has answered, or when the desktop states no preference.
    virtual std::optional<ColorScheme> preferredScheme() const = 0;

signals:
    void preferredSchemeChanged();
};

} // namespace DesignSystem
