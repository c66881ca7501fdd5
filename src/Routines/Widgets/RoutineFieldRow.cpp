/*
 * Puts a title and a control made by the caller into one horizontal row, and the layout makes the
 * row the control's parent.
 */
#include "Routines/Widgets/RoutineFieldRow.h"

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>

RoutineFieldRow::RoutineFieldRow(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent), m_content(content)
{
    m_title = new DesignSystem::TintedLabel(
        title, DesignSystem::textFont(DesignSystem::TextStyle::callout),
        DesignSystem::SystemColor::primaryLabel(), this);
    // Ties the title to its control, so that a shortcut in the title would focus it.
    m_title->setBuddy(content);
    content->setMaximumWidth(210);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(content, 0, Qt::AlignVCenter | Qt::AlignRight);
}

// Leaves the control's own enabled state alone, so a caller that locks it must do that separately.
void RoutineFieldRow::setRowEnabled(bool isEnabled)
{
    m_title->setColor(isEnabled ? DesignSystem::SystemColor::primaryLabel()
                                : DesignSystem::SystemColor::primaryLabel().withOpacity(0.45));
}
