/*
 * Builds a column of symbol, title and description once, in the constructor; the child widgets and
 * the layout do the rest. The accessible name and description sit on the container.
 */
#include "DesignSystem/Controls/ContentUnavailableView.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QVBoxLayout>

namespace DesignSystem {

ContentUnavailableView::ContentUnavailableView(const QString& systemImage, const QString& title,
                                               const QString& description, int symbolSize,
                                               QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(title);
    setAccessibleDescription(description);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    // This stretch and the one at the end share the spare height, which keeps the group in the
    // middle.
    layout->addStretch();
    auto* symbol = new SymbolLabel(systemImage, SystemColor::secondaryLabel(), symbolSize);
    // Left without a name of its own, as the container already carries the title.
    symbol->setAccessibleName(QString());
    layout->addWidget(symbol, 0, Qt::AlignHCenter);
    auto* titleLabel = new TintedLabel(title, textFont(TextStyle::title3, QFont::DemiBold),
                                       SystemColor::primaryLabel());
    auto* descriptionLabel =
        new TintedLabel(description, textFont(TextStyle::callout), SystemColor::secondaryLabel());
    for (TintedLabel* label : {titleLabel, descriptionLabel}) {
        // The labels are added without a layout alignment, so they take the full width and wrap to
        // it; the text is centred inside them instead.
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch();
}

} // namespace DesignSystem
