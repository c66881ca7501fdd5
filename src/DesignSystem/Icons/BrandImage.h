// The brand's own images, drawn in their own colours (never tinted like the symbols): the
// emblem, the full symbol on its tile, and the application's icon.
#pragma once

#include <QIcon>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;
namespace Platform {
class WorkAhead;
}

namespace DesignSystem::BrandImage {

inline const QString watermark = QStringLiteral("OrvVelmo3DWatermark");
inline const QString fullBrandSymbol = QStringLiteral("OrvVelmoFullBrandSymbol");

// The named image scaled to fit `rect`, centred, keeping its proportions.
void paint(QPainter& painter, const QRectF& rect, const QString& name, qreal opacity = 1.0);

// The named image read on a worker from its making, unless `paint` has read it already; made
// on the interface thread. Going, it waits for the worker.
class ReadAhead {
public:
    explicit ReadAhead(const QString& name);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Waits for the worker and gives `paint` the image it read, for its first drawing.
    void handOver();

private:
    QString m_name;
    std::shared_ptr<QSvgRenderer> m_renderer;
    std::unique_ptr<Platform::WorkAhead> m_worker;
};

// The application's bundled icon, which every window carries. Launchers and task bars take the
// icon theme's from the desktop entry (`QGuiApplication::desktopFileName`); looking the theme up
// here went through every folder of the theme on the interface thread before the first frame.
QIcon applicationIcon();

} // namespace DesignSystem::BrandImage
