// WCAG 2 contrast of rendered widgets: relative luminance, the ratio of two colours, and a walk
// over a window's texts (labels, empty fields' placeholders, check boxes, buttons) and check boxes'
// edges. A text's colour is read from its widget's palette, the surface it is drawn on from the
// picture; a button paints its own colours, so both of its are read from the picture, a
// gradient column by column, a top-to-bottom shade row by row. The pixel loops are compiled
// optimised in the test support library (ContrastProbe.cpp), not at each suite's -O0.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QRect>
#include <QStringList>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <optional>

namespace TestSupport {

double relativeLuminance(const QColor& color);
double contrastRatio(const QColor& a, const QColor& b);
// A translucent colour as it shows over an opaque one.
QColor flattened(const QColor& top, const QColor& bottom);

// The most frequent colour inside `area`: text covers far fewer pixels than its surface.
// `share`, when given, receives the part of the area within a few levels of that colour: a
// desktop button's faint bevel still counts as one surface, a gradient does not.
QColor dominantColor(const QImage& image, const QRect& area, double* share = nullptr);

constexpr double textContrastMinimum = 4.5;
constexpr double outlineContrastMinimum = 3.0;

struct ContrastWalk {
    QStringList findings; // one line per text or edge below its minimum
    int texts = 0;
    int checkBoxes = 0;
    int buttons = 0;
    int gradientLabels = 0; // buttons whose text lies on a gradient
    int shadedLabels = 0;   // buttons whose text lies on a top-to-bottom shade
};

namespace ContrastDetail {

QString describe(const QWidget* widget, const QString& text);
QRect rectIn(const QWidget* widget, const QWidget* window);

// The box's edge: the strongest of its left edge's pixels at mid-height against the surface;
// none while the box is scrolled or clipped out of the picture.
std::optional<double> checkBoxOutlineRatio(const QCheckBox* box, const QWidget* window,
                                           const QImage& shot);

// Whether `shown`, the part of the button in the picture, holds the rows across its middle,
// where its label lies. A button
// scrolled or cut so that only its edge is shown has no text in the picture to judge (that edge
// alone would read as a faint text); one cut elsewhere is judged on what is shown.
bool showsItsLabel(const QAbstractButton* button, const QWidget* window, const QRect& shown);

// The colour of `area` that stands out most from `surface`: the core of the text's strokes.
QColor strongestInk(const QImage& shot, const QRect& area, const QColor& surface);

// The area's columns that are mostly one colour, each with that colour, and their mean share of
// it; the area's rim, where a rounded fill meets the surface around it, is left out.
constexpr QMargins rimOfAButton(8, 4, 8, 4);

QHash<int, QColor> columnSurfaces(const QImage& shot, const QRect& area,
                                  double* meanShare = nullptr, const QMargins& rim = rimOfAButton);

// The area turned on its diagonal, so that its rows become columns.
QImage transposed(const QImage& shot, const QRect& area);

// A text on a leading-to-trailing gradient, as the picture shows it: each column's surface is
// its own most frequent colour, the glyphs' box holds the pixels that stand out from their
// column in the middle rows, the label's colour is the one that stands out most. The worst
// column of the box decides. The area's rim, where a rounded fill meets the surface around it,
// is left out.
// None when most columns are not one colour (no such gradient) or there is no text.
struct GradientLabel {
    QColor ink;
    QColor surface;
    double ratio = 1;
};

std::optional<GradientLabel> gradientLabel(const QImage& shot, const QRect& area,
                                           const QMargins& rim = rimOfAButton);

} // namespace ContrastDetail

// Renders `window` and measures every visible, enabled text, check box and button in it; a
// button's text against its own flat surface, the columns of its gradient or the rows of its
// shade.
ContrastWalk lowContrast(QWidget* window);
// The same over `shot`, the window's picture as it is now.
ContrastWalk lowContrast(QWidget* window, const QImage& shot);

} // namespace TestSupport
