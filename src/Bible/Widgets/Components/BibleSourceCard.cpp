/*
 * Describes one source of data in plain words, with links to its site and its licence and the
 * technical details folded away below. The card is built once, in the constructor, from the
 * source's record, with makeLink() and makeDetails() supplying the parts. Both links open through
 * the same function and obey the same isolation flag, which is given at construction.
 */
#include "Bible/Widgets/Components/BibleSourceCard.h"

#include "Bible/Presentation/BibleSourceCardContent.h"
#include "Bible/Presentation/BibleSourcePresentation.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Components/BibleLinkButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/SymbolLabel.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using DesignSystem::SystemColor;
using DesignSystem::TextStyle;

namespace {

// The reason given with both links while they are disabled.
const QString isolatedLinkReason =
    QStringLiteral("Links externos ficam isolados durante a automação.");

QWidget* symbolLine(const QString& systemImage, QWidget* text)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Aligned to the top, the symbol stays beside the first line when the text wraps over several.
    row->addWidget(new DesignSystem::SymbolLabel(systemImage, SystemColor::secondaryLabel(), 12),
                   0, Qt::AlignTop);
    row->addWidget(text, 1);
    return line;
}

} // namespace

BibleSourceCard::BibleSourceCard(const BibleKit::BibleSourceInfo& source, bool linksIsolated,
                                 URLOpener openURL, QWidget* parent)
    : BiblePanel(parent), m_linksIsolated(linksIsolated), m_openURL(std::move(openURL))
{
    // Without an opener from the caller, links go to the system's handler for web addresses.
    // Settling it here means that the click handler need not ask whether there is one. A caller
    // can pass its own to receive the address instead.
    if (!m_openURL)
        m_openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    addWidget(BibleWrappedText::label(BibleSourceCardContent::title(source), TextStyle::headline,
                                        QFont::DemiBold, SystemColor::primaryLabel()));
    addWidget(BibleWrappedText::label(
        BibleSourcePresentation::plainDescription(source.datasetID), TextStyle::callout,
        QFont::Normal, SystemColor::primaryLabel()));
    addWidget(symbolLine(QStringLiteral("doc.text.magnifyingglass"),
                         BibleWrappedText::note(
                             BibleSourcePresentation::plainLicense(source.licenseID))));

    auto* links = new QHBoxLayout;
    links->setContentsMargins(0, 0, 0, 0);
    links->setSpacing(16);
    m_sourceLink = makeLink(QStringLiteral("Site da fonte"), QStringLiteral("arrow.up.right.square"),
                            QStringLiteral("Abre a fonte oficial no navegador"), source.sourceURL);
    m_licenseLink =
        makeLink(QStringLiteral("Ler a licença"), QStringLiteral("doc.text.magnifyingglass"),
                 QStringLiteral("Abre o texto da licença no navegador"), source.licenseURL);
    links->addWidget(m_sourceLink);
    links->addWidget(m_licenseLink);
    // Keeps both links together at the leading edge.
    links->addStretch(1);
    contentLayout()->addLayout(links);

    // The title is given twice, once for a screen reader and once as the visible header. The
    // disclosure keeps its own state by default, so the card has nothing to track and the details
    // start out folded.
    m_details = new BibleDisclosure(
        QStringLiteral("Detalhes técnicos"),
        BibleSidebarLabels::label(QStringLiteral("Detalhes técnicos"), TextStyle::caption,
                                  QFont::DemiBold),
        makeDetails(source));
    addWidget(m_details);
}

BibleSidebarButton* BibleSourceCard::makeLink(const QString& title, const QString& systemImage,
                                              const QString& hint, const QUrl& url)
{
    BibleSidebarButton* button = BibleLinkButton::make(title, systemImage, hint);
    DesignSystem::appDisabled(button, m_linksIsolated, isolatedLinkReason);
    // The address is captured as a copy, because the record it comes from may be gone by the time
    // of the click.
    connect(button, &QAbstractButton::clicked, this, [this, url] {
        // Checked again: a disabled control can still be reached by some means.
        if (!m_linksIsolated)
            m_openURL(url);
    });
    return button;
}

QWidget* BibleSourceCard::makeDetails(const BibleKit::BibleSourceInfo& source)
{
    auto* details = new QWidget;
    auto* column = new QVBoxLayout(details);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(6);
    auto* attribution = BibleWrappedText::note(source.attribution);
    // The attribution is shown as it is written, with nothing in it read as markup, and can be
    // selected for copying.
    attribution->setTextFormat(Qt::PlainText);
    BibleWrappedText::makeSelectable(attribution);
    column->addWidget(attribution);
    auto* rows = new QGridLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setHorizontalSpacing(16);
    rows->setVerticalSpacing(6);
    // The grid is filled by explicit row numbers, so this counter moves on once per detail: label
    // in column 0, value in column 1.
    int line = 0;
    for (const BibleSourceDetailRow& detail : BibleSourceCardContent::detailRows(source)) {
        auto* label = BibleWrappedText::note(detail.label);
        // Labels stay on one line, so the first column is as wide as the longest of them and the
        // values do the wrapping.
        label->setWordWrap(false);
        auto* value = BibleWrappedText::note(detail.value);
        value->setTextFormat(Qt::PlainText);
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        BibleWrappedText::makeSelectable(value);
        // A SHA-256 in hexadecimal is 64 characters without a space, so word wrap finds no place
        // to break it and its full width would hold the card open. Ignoring the size hint lets the
        // column become narrower than the text. The row is recognised by its label, so the wording
        // here must match the one that detailRows() gives.
        if (detail.label == u"SHA-256") {
            value->setFont(BibleSidebarLabels::monospacedCaption(TextStyle::caption2, QFont::Normal));
            value->setWordWrap(false);
            value->setMinimumWidth(0);
            value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        rows->addWidget(label, line, 0, Qt::AlignLeft | Qt::AlignTop);
        rows->addWidget(value, line, 1);
        ++line;
    }
    // The values get all the width that the labels leave, which puts their right-aligned text at
    // the card's far edge.
    rows->setColumnStretch(1, 1);
    column->addLayout(rows);
    return details;
}

#include "moc_BibleSourceCard.cpp"
