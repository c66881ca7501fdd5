/*
 * Draws one round button per palette colour and keeps exactly the buttons matching the selected
 * name checked. A click and a call to setSelection both end in apply, which sets every swatch from
 * m_selection; only the click also emits selectionChanged.
 */
#include "Tasks/Widgets/Projects/ProjectColorPicker.h"

#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Tokens/ProjectPalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// A 22-point circle in its palette colour inside a 3-point margin; the whole square clicks.
class ColorSwatch final : public DesignSystem::StyledButton {
public:
    ColorSwatch(const QString& colorName, QWidget* parent)
        : StyledButton(DesignSystem::ButtonStyle::content, parent), m_colorName(colorName)
    {
        setCheckable(true);
        setFixedContentSize(QSize(28, 28));
        setAccessibleName(QStringLiteral("Cor ") +
                          DesignSystem::ProjectPalette::displayName(colorName));
        new DesignSystem::DelayedTooltip(this, DesignSystem::ProjectPalette::displayName(colorName),
                                         500, false);
        new DesignSystem::PointerCursor(this, DesignSystem::PointerCursor::Kind::clickable, true,
                                        false);
    }
    const QString& colorName() const { return m_colorName; }

protected:
    void paintLabel(QPainter& painter, const QRectF& bounds) override
    {
        // In the fixed 28-point square the centre is at 14, so the circle runs from 3 to 25 on
        // both axes.
        const QRectF circle(bounds.center() - QPointF(11, 11), QSizeF(22, 22));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(DesignSystem::ProjectPalette::color(m_colorName).resolve(this));
        painter.drawEllipse(circle);
        if (!isChecked())
            return;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        // The 2-point pen is centred on its path, so moving the path in by 1 keeps the ring's
        // outer edge on the circle's edge.
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }

private:
    QString m_colorName;
};

} // namespace

ProjectColorPicker::ProjectColorPicker(const QString& selection, QWidget* parent)
    : QWidget(parent), m_selection(selection)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* title = new QLabel(QStringLiteral("Cor"), this);
    row->addWidget(title);
    row->addStretch();
    auto* swatches = new QHBoxLayout;
    swatches->setSpacing(10);
    for (const QString& name : DesignSystem::ProjectPalette::names()) {
        auto* swatch = new ColorSwatch(name, this);
        // A checkable button toggles itself before clicked is emitted, so clicking the selected
        // swatch would leave it unchecked; setSelection runs apply, which checks it again.
        connect(swatch, &QAbstractButton::clicked, this, [this, name] {
            setSelection(name);
            emit selectionChanged(name);
        });
        swatches->addWidget(swatch);
        m_swatches.append(swatch);
    }
    row->addLayout(swatches);
    apply();
}

// Emits nothing, so an owner can call it while handling selectionChanged without starting a loop.
// A name outside the palette leaves no swatch checked.
void ProjectColorPicker::setSelection(const QString& colorName)
{
    m_selection = colorName;
    apply();
}

void ProjectColorPicker::apply()
{
    for (QAbstractButton* button : m_swatches) {
        // The cast holds because the constructor puts nothing but ColorSwatch objects into
        // m_swatches.
        const bool selected = static_cast<ColorSwatch*>(button)->colorName() == m_selection;
        button->setChecked(selected);
        button->setAccessibleDescription(selected ? QStringLiteral("Selecionada")
                                                  : QStringLiteral("Não selecionada"));
    }
}

#include "moc_ProjectColorPicker.cpp"
