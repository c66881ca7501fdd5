/*
 * Builds the whole popup once, in its constructor, from the translation it is given. A fixed-width
 * column holds the title row, subtitle, description, a divider and two rows of source details, and
 * a popover surface wraps that column. The two local helpers make the selectable labels and the
 * title-and-value rows, while wording and licence text come from the presentation helpers.
 */
#include "Bible/Widgets/BibleTranslationInfoPopover.h"

#include "Bible/Presentation/BibleSourcePresentation.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "BibleKit/Domain/BibleTranslation.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// The outer width includes the padding on both sides: 390 - 2 * 18 leaves 354 px for the content.
constexpr int popoverWidth = 390;
constexpr int popoverPadding = 18;

TintedLabel* text(const QString& value, const QFont& font, const AdaptiveColor& color)
{
    auto* label = new TintedLabel(value, font, color);
    BibleWrappedText::fitToWidth(label);
    // Lets the reader select and copy the text with the mouse, licence and source version
    // included.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* labelledValue(const QString& title, const QString& value)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text(title, textFont(TextStyle::callout), SystemColor::secondaryLabel()));
    // The stretch takes up the spare width, holding the title at the left edge and the value at
    // the right.
    layout->addStretch(1);
    auto* shown = text(value, textFont(TextStyle::callout), SystemColor::primaryLabel());
    // Keeps the lines of a value that wraps flush with the right edge too.
    shown->setAlignment(Qt::AlignRight);
    layout->addWidget(shown);
    return row;
}

} // namespace

// The translation is only read while the labels are built and no reference to it is kept. The
// callback goes straight to the base class.
BibleTranslationInfoPopover::BibleTranslationInfoPopover(
    const BibleKit::BibleTranslation& translation, std::function<void()> closed)
    : ClosingPopup(std::move(closed))
{
    setAccessibleName(QStringLiteral("Sobre esta tradução"));
    auto* content = new QWidget;
    // The surface keeps its content at its hint's width, which wrapping texts make narrow.
    content->setFixedWidth(popoverWidth - 2 * popoverPadding);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* title = new QHBoxLayout;
    title->setSpacing(6);
    // The symbol keeps its own size, and the name's stretch factor of 1 gives it the rest of the
    // row.
    title->addWidget(new SymbolLabel(QStringLiteral("checkmark.seal"), BrandColor::inkText(), 14));
    title->addWidget(
        text(translation.name, textFont(TextStyle::headline), SystemColor::primaryLabel()), 1);
    column->addLayout(title);
    column->addWidget(text(BibleReaderPresentation::translationSubtitle(translation),
                           textFont(TextStyle::caption, QFont::DemiBold), BrandColor::inkText()));
    const auto description = BibleReaderPresentation::translationDescription(translation.id);
    column->addWidget(
        text(description.text, textFont(TextStyle::callout), SystemColor::primaryLabel()));
    // The second paragraph is optional; without one, no label is added, so the column shows no
    // empty gap.
    if (description.secondText)
        column->addWidget(text(*description.secondText, textFont(TextStyle::callout),
                               SystemColor::secondaryLabel()));
    column->addWidget(new Divider);
    column->addWidget(
        labelledValue(QStringLiteral("Licença"),
                      BibleSourcePresentation::plainLicense(translation.provenance.licenseID)));
    column->addWidget(
        labelledValue(QStringLiteral("Versão da fonte"), translation.provenance.sourceVersion));

    auto* layout = new QVBoxLayout(this);
    // No margins here, because the surface already adds the padding; more would make the popup
    // wider than popoverWidth.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppPopoverSurface(popoverWidth, popoverPadding, false, content));
}

#include "moc_BibleTranslationInfoPopover.cpp"
