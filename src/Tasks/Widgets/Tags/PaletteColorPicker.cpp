/*
 * Builds one checkable button per name in the project palette and keeps checked only the one whose
 * name equals the stored selection. A click stores the name through setSelection first and emits
 * selectionChanged after, so a listener already reads the new choice from the picker. A call to
 * setSelection from code moves the mark without emitting. Each button carries its colour name as
 * its object name, and both the lookup and the marking compare against that.
 */
#include "Tasks/Widgets/Tags/PaletteColorPicker.h"

#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

namespace {

class Swatch : public QAbstractButton {
public:
    Swatch(const QString& colorName, QWidget* parent) : QAbstractButton(parent), m_color(colorName)
    {
        setCheckable(true);
        setFixedSize(24, 24);
        setFocusPolicy(Qt::StrongFocus);
        setToolTip(DesignSystem::ProjectPalette::displayName(colorName));
        setAccessibleName(QStringLiteral("Cor ") +
                          DesignSystem::ProjectPalette::displayName(colorName));
        new DesignSystem::PointerCursor(this, DesignSystem::PointerCursor::Kind::clickable, true,
                                        false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(DesignSystem::ProjectPalette::color(m_color).resolve(this));
        painter.drawEllipse(QRectF(rect()).adjusted(3, 3, -3, -3));
        // The ring serves the checked state and the keyboard focus alike. Its 2 px pen is centred
        // 1 px inside the edge, so it covers the outermost 2 px; the dot starts at 3 px, which
        // leaves a 1 px gap between them.
        if (isChecked() || hasFocus()) {
            painter.setPen(QPen(DesignSystem::SystemColor::primaryLabel().resolve(this), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }
    // A click always selects; it never clears.
    void nextCheckState() override { setChecked(true); }

private:
    QString m_color;
};

} // namespace

PaletteColorPicker::PaletteColorPicker(const QString& selection, int spacing, QWidget* parent)
    : QWidget(parent), m_selection(selection)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    for (const QString& name : DesignSystem::ProjectPalette::names()) {
        auto* swatch = new Swatch(name, this);
        swatch->setObjectName(name);
        // Clicked also fires on the swatch that is already checked, so choosing the current colour
        // again still emits. The setChecked calls in markSelection do not raise clicked, so
        // marking cannot loop back here.
        connect(swatch, &QAbstractButton::clicked, this, [this, name] {
            setSelection(name);
            emit selectionChanged(name);
        });
        row->addWidget(swatch);
        m_swatches.append(swatch);
    }
    row->addStretch();
    markSelection();
}

void PaletteColorPicker::setSelection(const QString& colorName)
{
    m_selection = colorName;
    markSelection();
}

QAbstractButton* PaletteColorPicker::swatch(const QString& colorName) const
{
    for (QAbstractButton* swatch : m_swatches)
        if (swatch->objectName() == colorName)
            return swatch;
    return nullptr;
}

void PaletteColorPicker::markSelection()
{
    // The buttons are in no exclusive group, so this loop is what unchecks the previous swatch. A
    // name outside the palette leaves them all unchecked.
    for (QAbstractButton* swatch : m_swatches) {
        const bool selected = swatch->objectName() == m_selection;
        swatch->setChecked(selected);
        swatch->setAccessibleDescription(selected ? QStringLiteral("Selecionada")
                                                  : QStringLiteral("Não selecionada"));
    }
}

#include "moc_PaletteColorPicker.cpp"
