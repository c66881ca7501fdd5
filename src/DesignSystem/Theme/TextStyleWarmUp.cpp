#include "DesignSystem/Theme/TextStyleWarmUp.h"

#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace DesignSystem::TextStyleWarmUp {

namespace {

struct Face {
    TextStyle style;
    QFont::Weight weight;
};

// The styles and weights the interface draws in (a headline's own weight is DemiBold).
constexpr Face faces[] = {
    {TextStyle::caption, QFont::Normal},       {TextStyle::caption, QFont::Medium},
    {TextStyle::caption, QFont::DemiBold},     {TextStyle::subheadline, QFont::Normal},
    {TextStyle::subheadline, QFont::DemiBold}, {TextStyle::callout, QFont::Normal},
    {TextStyle::callout, QFont::Medium},       {TextStyle::callout, QFont::DemiBold},
    {TextStyle::body, QFont::Normal},          {TextStyle::body, QFont::Medium},
    {TextStyle::headline, QFont::Normal},      {TextStyle::title3, QFont::Normal},
    {TextStyle::title3, QFont::DemiBold},      {TextStyle::title2, QFont::DemiBold},
    {TextStyle::title2, QFont::Bold},          {TextStyle::largeTitle, QFont::Medium},
};

// The letters, figures and signs of the interface's Portuguese.
QString sample()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 "
                          "áàâãéêíóôõúüçÁÂÃÉÊÍÓÔÕÚÇ .,:;!?%/()-–—+·•…'\"ºª");
}

// Draws the sample in `font` into an image scaled like the screen's, so that the glyphs land in
// the caches a window's paint reads.
void draw(const QFont& font)
{
    const QString text = sample();
    const QFontMetricsF metrics(font);
    const qreal ratio = qApp->devicePixelRatio();
    QImage image(QSize(int(std::ceil(metrics.horizontalAdvance(text) * ratio)) + 2,
                       int(std::ceil(metrics.height() * ratio)) + 2),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QPointF(0, metrics.ascent()), text);
}

} // namespace

QList<std::function<void()>> steps()
{
    static bool given = false;
    if (std::exchange(given, true))
        return {};
    QList<std::function<void()>> steps;
    for (const Face& face : faces)
        steps.append([face] { draw(textFont(face.style, face.weight)); });
    steps.append([] { draw(BrandFonts::serifTitle()); });
    steps.append([] { draw(BrandFonts::sectionLabel()); });
    return steps;
}

} // namespace DesignSystem::TextStyleWarmUp
