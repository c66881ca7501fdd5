/*
 * Lines up one button per mode without gaps and turns a click into modePicked. Picking does not
 * move the selection here: whoever receives the signal has to call setSelection, and until the
 * first such call no segment is selected.
 */
#include "Tasks/Widgets/List/TodayViewModePicker.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Widgets/List/TodayViewModeButton.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace DesignSystem;

TodayViewModePicker::TodayViewModePicker(const QList<TaskViewMode>& modes, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const TaskViewMode mode : modes) {
        auto* button = new TodayViewModeButton(mode, this);
        // The mode is captured by value, because the loop variable is gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this, [this, mode] { emit modePicked(mode); });
        row->addWidget(button);
        m_buttons << button;
    }
    // Equals the height in the button's sizeHint; the two have to change together.
    setFixedHeight(34);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Visualização"));
}

void TodayViewModePicker::setSelection(TaskViewMode mode)
{
    // Visits each button, so the old selection is cleared in the same pass. A mode that is not
    // offered leaves none selected.
    for (TodayViewModeButton* button : m_buttons) {
        button->setSelected(button->mode() == mode);
        button->setAccessibleDescription(button->isSelected() ? QStringLiteral("selecionado")
                                                              : QString());
    }
}

// Returns null when the mode is not among those offered.
TodayViewModeButton* TodayViewModePicker::button(TaskViewMode mode) const
{
    for (TodayViewModeButton* button : m_buttons) {
        if (button->mode() == mode)
            return button;
    }
    return nullptr;
}

void TodayViewModePicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = SystemColor::primaryLabel().resolve(this);
    fillRounded(painter, rect(), 8, faded(primary, 0.07));
    strokeInside(painter, rect(), 8, faded(primary, 0.12), 0.5);
}

#include "moc_TodayViewModePicker.cpp"
