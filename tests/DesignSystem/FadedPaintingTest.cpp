/*
 * Checks that paintFaded fades a control's drawing as one picture, by comparing it pixel for pixel
 * with the same drawing under a QGraphicsOpacityEffect. A widget that draws overlapping shapes
 * appears three times in one row: under the effect, through paintFaded, and unfaded. A second test
 * covers the two ends, opacity 0 and 1, on a plain image.
 */
#include "DesignSystem/Controls/FadedPainting.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

// A fill with a stroke and a text over it: each overlaps the one before.
void paintOverlapping(QPainter& painter, const QRect& bounds)
{
    // The overlaps are what tell the two kinds of fading apart: if each shape were faded by
    // itself, the blue fill would show through the line and the text.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 120, 220));
    painter.drawRoundedRect(QRectF(bounds).adjusted(2, 2, -2, -2), 8, 8);
    painter.setPen(QPen(QColor(250, 200, 30), 3));
    painter.drawLine(bounds.topLeft(), bounds.bottomRight());
    painter.setPen(Qt::white);
    painter.drawText(bounds, Qt::AlignCenter, QStringLiteral("Plano"));
}

class Sample : public QWidget {
public:
    explicit Sample(qreal fadedOpacity) : m_fadedOpacity(fadedOpacity) { setFixedSize(90, 40); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintFaded(painter, *this, m_fadedOpacity,
                   [this](QPainter& inside) { paintOverlapping(inside, rect()); });
    }

private:
    qreal m_fadedOpacity;
};

// Grabs from the row, not the part, so the image includes the row's background behind the faded
// pixels. One common format keeps the comparison about pixels.
QImage grabbed(QWidget& row, QWidget& part)
{
    return row.grab(part.geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(FadedPaintingTest, AFadedControlLooksAsUnderAnOpacityEffect)
{
    for (const qreal opacity : {0.42, 0.7}) {
        SCOPED_TRACE(opacity);
        QWidget row;
        row.setAutoFillBackground(true);
        QPalette palette = row.palette();
        // An opaque, tinted background gives the fade something to blend with, so a wrong opacity
        // changes the colours.
        palette.setColor(QPalette::Window, QColor(236, 230, 214));
        row.setPalette(palette);
        auto* layout = new QHBoxLayout(&row);
        // Drawn at full opacity, so its fading comes from the effect alone.
        auto* underEffect = new Sample(1);
        auto* effect = new QGraphicsOpacityEffect(underEffect);
        effect->setOpacity(opacity);
        underEffect->setGraphicsEffect(effect);
        auto* faded = new Sample(opacity);
        auto* plain = new Sample(1);
        layout->addWidget(underEffect);
        layout->addWidget(faded);
        layout->addWidget(plain);
        row.resize(row.sizeHint());

        const QImage expected = grabbed(row, *underEffect);
        EXPECT_EQ(grabbed(row, *faded), expected);
        // Guards against a match in which neither of the other two was faded at all.
        EXPECT_NE(grabbed(row, *plain), expected);
    }
}

TEST(FadedPaintingTest, NoOpacityDrawsNothingAndFullOpacityDrawsStraight)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    QWidget control;
    control.resize(40, 40);
    for (const qreal opacity : {0.0, 1.0}) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Stays null unless the callback runs, and otherwise records which painter it got: at 0
        // the callback must not run, and at 1 it must get the caller's own painter, not one on an
        // intermediate picture.
        QPainter* drawnOn = nullptr;
        paintFaded(painter, control, opacity, [&](QPainter& inside) {
            drawnOn = &inside;
            inside.fillRect(0, 0, 40, 40, Qt::red);
        });
        painter.end();
        EXPECT_EQ(drawnOn, opacity > 0 ? &painter : nullptr);
        EXPECT_EQ(image.pixelColor(20, 20),
                  opacity > 0 ? QColor(Qt::red) : QColor(Qt::transparent));
    }
}
