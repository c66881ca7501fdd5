// WCAG 2 contrast of rendered widgets: relative luminance, the ratio of two colours, and a walk
// over a window's texts (labels, empty fields' placeholders, check boxes) and check boxes' edges.
// A text's colour is read from its widget's palette, the surface it is drawn on from the picture.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QStringList>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <optional>

namespace TestSupport {

inline double relativeLuminance(const QColor& color)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A translucent colour as it shows over an opaque one.
inline QColor flattened(const QColor& top, const QColor& bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// The most frequent colour inside `area`: text covers far fewer pixels than its surface.
inline QColor dominantColor(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

constexpr double textContrastMinimum = 4.5;
constexpr double outlineContrastMinimum = 3.0;

struct ContrastWalk {
    QStringList findings; // one line per text or edge below its minimum
    int texts = 0;
    int checkBoxes = 0;
};

namespace ContrastDetail {

inline QString describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(widget->metaObject()->className()), text.left(40));
}

inline QRect rectIn(const QWidget* widget, const QWidget* window)
{
    return widget->visibleRegion().boundingRect().translated(widget->mapTo(window, QPoint()));
}

// The box's edge: the strongest of its left edge's pixels at mid-height against the surface;
// none while the box is scrolled or clipped out of the picture.
inline std::optional<double> checkBoxOutlineRatio(const QCheckBox* box, const QWidget* window,
                                                  const QImage& shot)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()
                                ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                .translated(box->mapTo(window, QPoint()));
    if (!(rectIn(box, window) & shot.rect()).contains(indicator))
        return std::nullopt;
    const QWidget* surface = box->parentWidget() ? box->parentWidget() : box;
    const QColor background = dominantColor(shot, rectIn(surface, window));
    double best = 1;
    for (int x = indicator.left(); x <= indicator.left() + 1; ++x)
        best =
            std::max(best, contrastRatio(shot.pixelColor(x, indicator.center().y()), background));
    return best;
}

} // namespace ContrastDetail

// Renders `window` and measures every visible, enabled text and check box in it.
inline ContrastWalk lowContrast(QWidget* window)
{
    using namespace ContrastDetail;
    const QImage shot = window->grab().toImage();
    ContrastWalk walk;
    const auto check = [&](const QWidget* widget, const QString& text, QColor ink) {
        const QRect area = rectIn(widget, window);
        if (text.trimmed().isEmpty() || area.isEmpty())
            return;
        ++walk.texts;
        const QColor surface = dominantColor(shot, area);
        const double ratio = contrastRatio(flattened(ink, surface), surface);
        if (ratio < textContrastMinimum)
            walk.findings << QStringLiteral("%1: %2 on %3 is %4:1")
                                 .arg(describe(widget, text), ink.name(QColor::HexArgb),
                                      surface.name())
                                 .arg(ratio, 0, 'f', 2);
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        const QPalette& palette = widget->palette();
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && label->textFormat() != Qt::RichText)
            check(label, label->text(), palette.color(label->foregroundRole()));
        else if (auto* field = qobject_cast<QLineEdit*>(widget); field && field->text().isEmpty())
            check(field, field->placeholderText(), palette.color(QPalette::PlaceholderText));
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            ++walk.checkBoxes;
            check(box, box->text(), palette.color(QPalette::WindowText));
            const std::optional<double> ratio = checkBoxOutlineRatio(box, window, shot);
            if (ratio && *ratio < outlineContrastMinimum)
                walk.findings << QStringLiteral("%1 outline is %2:1")
                                     .arg(describe(box, box->accessibleName()))
                                     .arg(*ratio, 0, 'f', 2);
        }
    }
    return walk;
}

} // namespace TestSupport
