/*
 * Measures text and check box outlines in a picture of a window and lists those whose contrast is
 * too low. The walk goes over the window's widgets, finds each one's surface by counting pixels,
 * takes the ink from the palette or from the pixels, and compares the two by relative luminance.
 * Buttons without one main surface colour are measured column by column, or row by row on a
 * transposed copy. Pictures are indexed with widget coordinates, so one picture pixel has to stand
 * for one widget unit.
 */
#include "ContrastProbe.h"

#include <climits>
#include <vector>

namespace TestSupport {

namespace {

double linear(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The linear value of each 16-bit channel level, as QColor's float channel gives it: the walk
// reads millions of pixels, and the power was most of its time.
const std::vector<double>& linearLevels()
{
    static const std::vector<double> levels = [] {
        std::vector<double> made(USHRT_MAX + 1);
        for (int level = 0; level <= USHRT_MAX; ++level)
            made[level] = linear(float(level) / float(USHRT_MAX));
        return made;
    }();
    return levels;
}

// An 8-bit level as QColor holds it.
constexpr int wide(int level)
{
    // Repeats the byte in both halves, so the ends meet exactly: 0xFF becomes 0xFFFF and 0x80
    // becomes 0x8080.
    return level * 0x101;
}

double luminanceOfLevels(int red, int green, int blue)
{
    const std::vector<double>& levels = linearLevels();
    return 0.2126 * levels[red] + 0.7152 * levels[green] + 0.0722 * levels[blue];
}

// Alpha is ignored, so the pixel must already be opaque or carry a colour that can be read alone.
double luminanceOf(QRgb pixel)
{
    return luminanceOfLevels(wide(qRed(pixel)), wide(qGreen(pixel)), wide(qBlue(pixel)));
}

// The order of the arguments does not matter and the result is never below 1. White on black gives
// 1.05 / 0.05 = 21.
double ratioOf(double la, double lb)
{
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Rows of 32-bit pixels read as they are; other formats through QImage::pixel.
bool readsDirectly(const QImage& image)
{
    // Premultiplied formats must stay out of this list: their stored channels are scaled by alpha,
    // which QImage::pixel undoes and a raw read would not.
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

// `direct` must come from readsDirectly for the same image, since the cast takes every pixel as
// four bytes in QRgb order.
QRgb pixelAt(const QImage& image, bool direct, int x, int y)
{
    return direct ? reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] : image.pixel(x, y);
}

} // namespace

double relativeLuminance(const QColor& color)
{
    // Only plain RGB colours have the 16-bit levels the table is indexed by; other specs are
    // computed from their float channels.
    if (color.spec() != QColor::Rgb)
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
               0.0722 * linear(color.blueF());
    const QRgba64 levels = color.rgba64();
    return luminanceOfLevels(levels.red(), levels.green(), levels.blue());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    return ratioOf(relativeLuminance(a), relativeLuminance(b));
}

// Blends a translucent colour over `bottom`, whose own alpha is ignored, and returns an opaque
// one. Black at alpha 0.5 over white gives 0.5 in each channel.
QColor flattened(const QColor& top, const QColor& bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// Returns the exact colour with the most pixels; between equal counts the hash order decides.
// `share`, when asked for, also counts colours near it. An area outside the image gives black with
// a share of 0.
QColor dominantColor(const QImage& image, const QRect& area, double* share)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    const bool direct = readsDirectly(image);
    // A row holds long runs of one colour: each run is counted at once.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right();) {
            // Alpha is forced to opaque so that pixels differing only in that byte are counted as
            // one colour.
            const QRgb colour = pixelAt(image, direct, x, y) | 0xFF000000u;
            int run = 1;
            while (x + run <= inside.right() &&
                   (pixelAt(image, direct, x + run, y) | 0xFF000000u) == colour)
                ++run;
            counts[colour] += run;
            x += run;
        }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    if (share) {
        const QColor dominant = QColor::fromRgb(best);
        int near = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const QColor colour = QColor::fromRgb(it.key());
            // Near means the three channel differences add up to at most 12: against 250, 250, 250
            // a pixel of 246, 246, 246 counts, and one of 245, 245, 245 (a sum of 15) does not.
            if (std::abs(colour.red() - dominant.red()) +
                    std::abs(colour.green() - dominant.green()) +
                    std::abs(colour.blue() - dominant.blue()) <=
                12)
                near += it.value();
        }
        *share = inside.isEmpty() ? 0 : double(near) / (inside.width() * inside.height());
    }
    return QColor::fromRgb(best);
}

namespace ContrastDetail {

QString describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(widget->metaObject()->className()), text.left(40));
}

// The part of the widget left visible by its ancestors, in window coordinates; empty when nothing
// shows. `window` must be the widget itself or one of its ancestors, as mapTo requires.
QRect rectIn(const QWidget* widget, const QWidget* window)
{
    return widget->visibleRegion().boundingRect().translated(widget->mapTo(window, QPoint()));
}

// Compares the indicator's two leftmost columns, at mid height, with the main colour of the
// parent's area. The better of the two counts, so an outline that starts one pixel in is still
// found. An indicator that is not wholly in view gives no value rather than a low one.
std::optional<double> checkBoxOutlineRatio(const QCheckBox* box, const QWidget* window,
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

// Tests only the vertical extent: one font height, centred in the button, must lie within `shown`.
// A button 30 high at y 100 with a 16 high font needs rows 107 to 122, so losing its top five rows
// does not matter.
bool showsItsLabel(const QAbstractButton* button, const QWidget* window, const QRect& shown)
{
    const QRect whole(button->mapTo(window, QPoint()), button->size());
    const int line = std::min(button->fontMetrics().height(), whole.height());
    const QRect label(whole.left(), whole.top() + (whole.height() - line) / 2, whole.width(), line);
    return shown.top() <= label.top() && shown.bottom() >= label.bottom();
}

// Smoothed glyph edges are mixtures of ink and surface, so the pixel furthest in contrast from the
// surface is the closest to the real ink. When no pixel stands out, the surface itself is
// returned, which measures as 1:1.
QColor strongestInk(const QImage& shot, const QRect& area, const QColor& surface)
{
    QColor ink = surface;
    double best = 1;
    const QRect inside = area & shot.rect();
    const double surfaceLuminance = relativeLuminance(surface);
    const bool direct = readsDirectly(shot);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // QColor unpremultiplies at 16 bits, QImage::pixel at 8: other formats go by QColor.
            const double luminance = direct ? luminanceOf(pixelAt(shot, direct, x, y))
                                            : relativeLuminance(shot.pixelColor(x, y));
            if (const double ratio = ratioOf(luminance, surfaceLuminance); ratio > best) {
                best = ratio;
                ink = shot.pixelColor(x, y);
            }
        }
    return ink;
}

// Maps each column to its main colour, leaving out those where no colour reaches half the pixels.
// `meanShare` averages over every column inside the rim, including the ones left out, so it tells
// how well columns describe the area.
QHash<int, QColor> columnSurfaces(const QImage& shot, const QRect& area, double* meanShare,
                                  const QMargins& rim)
{
    const QRect inside = area.marginsRemoved(rim) & shot.rect();
    QHash<int, QColor> columns;
    double total = 0;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        double share = 0;
        const QColor surface =
            dominantColor(shot, QRect(x, inside.top(), 1, inside.height()), &share);
        total += share;
        if (share >= 0.5)
            columns.insert(x, surface);
    }
    if (meanShare)
        *meanShare = inside.width() > 0 ? total / inside.width() : 0;
    return columns;
}

// Swaps x and y, so that each row of the area becomes a column and the column code can measure
// shades that run downwards. The copy starts at 0, 0, whatever the area's position.
QImage transposed(const QImage& shot, const QRect& area)
{
    const QRect inside = area & shot.rect();
    QImage turned(inside.height(), inside.width(), QImage::Format_RGB32);
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            turned.setPixel(y, x, shot.pixel(inside.left() + x, inside.top() + y));
    return turned;
}

// Finds one ink for the whole label, then returns its weakest contrast along the columns the text
// spans. White ink over surfaces of luminance 0.05 and 0.3 gives 10.5 and 3, and 3 is the result.
// There is no value when fewer than half the columns have a clear surface or no ink is found.
std::optional<GradientLabel> gradientLabel(const QImage& shot, const QRect& area,
                                           const QMargins& rim)
{
    const QRect inside = area.marginsRemoved(rim) & shot.rect();
    const QHash<int, QColor> columns = columnSurfaces(shot, area, nullptr, rim);
    if (columns.size() * 2 < inside.width())
        return std::nullopt;
    GradientLabel label;
    double strongest = 1;
    // The bounds start crossed, so left > right afterwards means that no pixel counted as ink.
    int left = inside.right() + 1;
    int right = inside.left() - 1;
    // Glyphs sit in the middle rows; a round mark's edge does not reach them.
    const int inkTop = std::max(inside.top(), area.top() + area.height() / 4);
    const int inkBottom = std::min(inside.bottom(), area.bottom() - area.height() / 4);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        for (int y = inkTop; y <= inkBottom; ++y) {
            const QColor pixel = shot.pixelColor(it.key(), y);
            const double ratio = contrastRatio(pixel, it.value());
            // Fainter differences are taken for shading or smoothing, which would otherwise widen
            // the text's span.
            if (ratio < 1.5)
                continue;
            left = std::min(left, it.key());
            right = std::max(right, it.key());
            if (ratio > strongest) {
                strongest = ratio;
                label.ink = pixel;
            }
        }
    if (left > right)
        return std::nullopt;
    label.ratio = strongest;
    // Only columns between the first and last ink are judged: a surface beyond the text does not
    // affect its legibility.
    for (int x = left; x <= right; ++x)
        if (const auto column = columns.constFind(x); column != columns.cend()) {
            const double ratio = contrastRatio(label.ink, *column);
            if (ratio < label.ratio) {
                label.ratio = ratio;
                label.surface = *column;
            }
        }
    // No column was weaker than the ink's own, so the first inked one is named; `left` is always a
    // key of the map.
    if (!label.surface.isValid())
        label.surface = columns.value(left);
    return label;
}

} // namespace ContrastDetail

ContrastWalk lowContrast(QWidget* window)
{
    return lowContrast(window, window->grab().toImage());
}

ContrastWalk lowContrast(QWidget* window, const QImage& shot)
{
    using namespace ContrastDetail;
    ContrastWalk walk;
    // The ink may be translucent, as placeholder colours often are, so it is flattened onto the
    // surface before measuring.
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
    const auto report = [&](const QAbstractButton* button, const GradientLabel& label,
                            const char* surface) {
        if (label.ratio < textContrastMinimum)
            walk.findings << QStringLiteral("%1 on its %2: %3 on %4 is %5:1")
                                 .arg(describe(button, button->text()), QLatin1String(surface),
                                      label.ink.name(), label.surface.name())
                                 .arg(label.ratio, 0, 'f', 2);
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A child window (a sheet) is not in this window's picture; it is walked on its own.
        // A disabled control is left out: WCAG's minimum contrast exempts the text of inactive
        // components. Every enabled one is measured.
        if (!widget->isVisibleTo(window) || !widget->isEnabled() ||
            widget->window() != window->window())
            continue;
        const QPalette& palette = widget->palette();
        // Rich text can set its own colours, which the palette does not show, so such labels are
        // not measured. A line edit is measured only while empty, by its placeholder.
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && label->textFormat() != Qt::RichText)
            check(label, label->text(), palette.color(label->foregroundRole()));
        else if (auto* field = qobject_cast<QLineEdit*>(widget); field && field->text().isEmpty())
            check(field, field->placeholderText(), palette.color(QPalette::PlaceholderText));
        // A check box is also a QAbstractButton, but its text lies beside the indicator on the
        // parent's surface, so it has its own branch below.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && !qobject_cast<QCheckBox*>(widget) && !button->text().trimmed().isEmpty()) {
            const QRect area = rectIn(button, window) & shot.rect();
            if (!showsItsLabel(button, window, area))
                continue;
            double share = 0;
            const QColor surface = dominantColor(shot, area, &share);
            // With one main colour the strongest pixel serves as ink. Below half, a single surface
            // would misjudge the label, and the columns are measured instead.
            if (!area.isEmpty() && share >= 0.5) {
                ++walk.buttons;
                check(button, button->text(), strongestInk(shot, area, surface));
            } else if (!area.isEmpty()) {
                // A surface shaded down its rows (a desktop bevel) keeps each row more nearly
                // one colour than each column; a short button's glyph stems can fill a column.
                const QImage turned = transposed(shot, area);
                double acrossColumns = 0;
                double downRows = 0;
                columnSurfaces(shot, area, &acrossColumns);
                // Transposing turns the top edge into the left one and the bottom into the right,
                // so the rim's margins are swapped to match.
                const QMargins turnedRim(rimOfAButton.top(), rimOfAButton.left(),
                                         rimOfAButton.bottom(), rimOfAButton.right());
                columnSurfaces(turned, turned.rect(), &downRows, turnedRim);
                const bool shaded = downRows >= acrossColumns;
                // A label that cannot be separated from its surface raises neither counter and
                // adds no finding.
                if (const auto label = shaded ? gradientLabel(turned, turned.rect(), turnedRim)
                                              : gradientLabel(shot, area)) {
                    ++(shaded ? walk.shadedLabels : walk.gradientLabels);
                    report(button, *label, shaded ? "shade" : "gradient");
                }
            }
        }
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            ++walk.checkBoxes;
            check(box, box->text(), palette.color(QPalette::WindowText));
            const std::optional<double> ratio = checkBoxOutlineRatio(box, window, shot);
            // An outline that could not be measured is no finding, though its box has been
            // counted.
            if (ratio && *ratio < outlineContrastMinimum)
                walk.findings << QStringLiteral("%1 outline is %2:1")
                                     .arg(describe(box, box->accessibleName()))
                                     .arg(*ratio, 0, 'f', 2);
        }
    }
    return walk;
}

} // namespace TestSupport
