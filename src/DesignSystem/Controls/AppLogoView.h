// A square logo tile: the icon of an installed application (found by its desktop entry id),
// an image, a symbol or a monogram of one or two letters. Every tile but the application icon
// sits on a white rounded base; an application that cannot be found shows the monogram.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QIcon>
#include <QWidget>
#include <optional>
#include <variant>

namespace Platform {
class DesktopEntryIndex;
}

namespace DesignSystem {

struct AppLogoSource {
    struct AppBundle {
        QString id;
        bool operator==(const AppBundle&) const = default;
    };
    struct Asset {
        QString name; // a resource or file path of the image
        bool operator==(const Asset&) const = default;
    };
    struct Symbol {
        QString name;
        bool operator==(const Symbol&) const = default;
    };
    struct Monogram {
        bool operator==(const Monogram&) const = default;
    };
    std::variant<AppBundle, Asset, Symbol, Monogram> value;
    bool operator==(const AppLogoSource&) const = default;
};

struct AppLogoGeometry {
    qreal cornerRadius;
    qreal symbolSize;
    qreal monogramSize;
    qreal assetInset;
    static AppLogoGeometry forSize(qreal size)
    {
        return {size * 0.22, size * 0.5, size * 0.36, size * 0.12};
    }
};

class AppLogoView : public QWidget {
    Q_OBJECT
public:
    AppLogoView(AppLogoSource source, QString fallbackText, AdaptiveColor tint, qreal size,
                QPointF opticalOffset = {}, QWidget* parent = nullptr);

    // "?" for an empty text, else its first two characters upper-cased.
    static QString monogramText(const QString& fallbackText);
    // The icon of the installed application with this desktop entry id, among `entries` (the
    // process's, read from the data folders it started with); none for an empty id or an
    // application that is not installed.
    static std::optional<QIcon> appIcon(const QString& desktopEntryID);
    static std::optional<QIcon> appIcon(const QString& desktopEntryID,
                                        Platform::DesktopEntryIndex& entries);
    // Whether the tile draws the monogram (its source, or an application that was not found).
    bool drawsMonogram() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppLogoSource m_source;
    QString m_fallbackText;
    AdaptiveColor m_tint;
    qreal m_size;
    QPointF m_opticalOffset;
    std::optional<QIcon> m_appIcon;
};

} // namespace DesignSystem
