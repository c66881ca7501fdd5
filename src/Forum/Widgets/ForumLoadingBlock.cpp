/*
 * Stacks a progress bar and a caption between two equal stretches, which keep the pair vertically
 * centred however tall the block grows. Everything is set in the constructor.
 */
#include "Forum/Widgets/ForumLoadingBlock.h"

#include "Forum/Widgets/ForumTextLabel.h"

#include <QProgressBar>
#include <QVBoxLayout>

using namespace DesignSystem;

ForumLoadingBlock::ForumLoadingBlock(const QString& caption, const QString& accessibleName,
                                     int minimumHeight, QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(minimumHeight);
    setAccessibleName(accessibleName);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addStretch();
    auto* spinner = new QProgressBar;
    // An empty range puts the bar in its busy state, with no percentage to report, so it needs no
    // updates.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(120);
    spinner->setAccessibleName(accessibleName);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    auto* text = forumText(caption, TextStyle::caption, SystemColor::secondaryLabel());
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch();
}
