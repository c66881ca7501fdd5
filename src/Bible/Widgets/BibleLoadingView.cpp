/*
 * Stacks a busy bar, a headline and a wrapped note in one column. Equal stretches above and below
 * hold the group at mid-height, and the note sits in a row of its own so that its width can follow
 * the view. Everything is set up in the constructor and nothing here changes it later.
 */
#include "Bible/Widgets/BibleLoadingView.h"

#include "Bible/Widgets/BibleBusyIndicator.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

BibleLoadingView::BibleLoadingView(QWidget* parent)
    : QWidget(parent),
      m_note(BibleWrappedText::label(
          QStringLiteral("Os textos bíblicos já vêm no app e funcionam sem internet. Suas notas "
                         "ficam guardadas à parte."),
          TextStyle::callout, QFont::Normal, SystemColor::secondaryLabel()))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    column->addStretch(1);
    column->addWidget(BibleBusyIndicator::make(QStringLiteral("Preparando sua biblioteca bíblica"),
                                               QSize(160, 8)),
                      0, Qt::AlignHCenter);
    column->addWidget(new TintedLabel(QStringLiteral("Preparando sua biblioteca bíblica"),
                                      textFont(TextStyle::headline), SystemColor::primaryLabel()),
                      0, Qt::AlignHCenter);
    // Aligned in the column the note would take its narrow hint; between stretches it takes
    // the width it has up to its maximum, and the height that width needs.
    m_note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_note->setMaximumWidth(noteWidth);
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    // With 100 against 1 and 1 the note takes nearly all the width until it reaches its maximum,
    // and the side stretches share the rest. In a view 840 wide, 800 remain inside the margins:
    // the note gets 480 and each side 160.
    centred->addWidget(m_note, 100);
    centred->addStretch(1);
    column->addLayout(centred);
    column->addStretch(1);
}
