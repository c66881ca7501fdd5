/*
 * Builds a notice with a medal, two texts and a button, all inside the body that
 * ForumNoticeSurface provides. Pressing the button creates a new information sheet and opens it
 * without blocking the caller.
 */
#include "Forum/Widgets/ForumMaintainerCTA.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "Forum/Widgets/ForumMaintainerInfoSheet.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>

using namespace DesignSystem;

ForumMaintainerCTA::ForumMaintainerCTA(QWidget* parent)
    : ForumNoticeSurface(BrandColor::glory(), 0.07, std::nullopt, 14, 0, parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new SymbolLabel(QStringLiteral("medal"), BrandColor::glory(), 18));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(forumText(QStringLiteral("Seja um mantenedor e ganhe o selo do Velmo oficial"),
                               TextStyle::callout, SystemColor::primaryLabel(), QFont::DemiBold));
    texts->addWidget(forumText(
        QStringLiteral(
            "Conheça a intenção do programa antes que uma forma oficial de participação seja aberta."),
        TextStyle::caption, SystemColor::secondaryLabel()));
    row->addLayout(texts, 1);
    row->addSpacing(8);
    // open() makes the sheet window-modal, so the button can't be pressed again behind it.
    // WA_DeleteOnClose destroys the sheet on closing, and the QPointer then turns null by itself;
    // a plain pointer would be left dangling.
    row->addWidget(new AppActionButton(QStringLiteral("Saiba mais"), {},
                                       [this] {
                                           m_sheet = new ForumMaintainerInfoSheet(this);
                                           m_sheet->setAttribute(Qt::WA_DeleteOnClose);
                                           m_sheet->open();
                                       }),
                   0, Qt::AlignVCenter);
    body()->addLayout(row);
}
