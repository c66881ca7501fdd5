/*
 * Builds a wrapped explanation beside a symbol, with a button underneath that passes its click on
 * to the page. The text is set at construction, and nothing here reads the state of the switch.
 */
#include "Routines/Widgets/RoutineRitualsOffNote.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Routines/RoutinesPageModel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

RoutineRitualsOffNote::RoutineRitualsOffNote(const QString& text, RoutinesPageModel& page,
                                             QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    line->addWidget(
        new SymbolLabel(QStringLiteral("bell.slash"), SystemColor::secondaryLabel(), 14), 0,
        Qt::AlignTop);
    m_label = new TintedLabel(text, textFont(TextStyle::callout), SystemColor::secondaryLabel());
    // Wrapping lets the sentence grow downwards in a narrow column; the symbol is aligned to the
    // top so that it stays beside the first line.
    m_label->setWordWrap(true);
    line->addWidget(m_label, 1);
    column->addLayout(line);
    // The handler keeps a reference to the page, not a copy, so the page must outlive this note.
    m_open =
        new AppActionButton(RoutinesPageModel::openNotificationSettingsTitle,
                            {.variant = AppActionButtonVariant::quiet,
                             .controlSize = ControlSize::small,
                             .accessibilityHint = RoutinesPageModel::openNotificationSettingsHint},
                            [&page] { page.openNotificationSettings(); });
    column->addWidget(m_open, 0, Qt::AlignLeft);
}
