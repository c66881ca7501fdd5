/*
 * Lays out a title that takes the spare width beside a control that keeps to its own, and dims the
 * title on request.
 */
#include "Tasks/Widgets/Editing/TaskDetailFieldRow.h"

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"

#include <QHBoxLayout>

using namespace DesignSystem;

TaskDetailFieldRow::TaskDetailFieldRow(const QString& title, bool isEnabled, QWidget* content,
                                       QWidget* parent)
    : QWidget(parent), m_title(EditingWidgetParts::tintedText(title, TextStyle::callout,
                                                              SystemColor::primaryLabel())),
      m_content(content)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12); // wider than the 8 points the title keeps from its control
    m_title->setWordWrap(true);
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    // Only ever lowers the limit: a control capped at 104 or 190 keeps its cap, while one without
    // a cap gets 210.
    content->setMaximumWidth(std::min(content->maximumWidth(), 210));
    row->addWidget(content, 0, Qt::AlignRight | Qt::AlignVCenter);
    setRowEnabled(isEnabled);
}

// Starts from the full primary colour on each call, so disabling a row twice does not dim it
// further, and enabling it restores the full colour.
void TaskDetailFieldRow::setRowEnabled(bool isEnabled)
{
    m_title->setColor(isEnabled ? SystemColor::primaryLabel()
                                : SystemColor::primaryLabel().withOpacity(disabledOpacity));
}
