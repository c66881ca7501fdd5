/*
 * Builds a scrolling page with a permanent introduction on top and a replaceable block of source
 * cards and credits below it. refresh() reads the model, updates the corpus size each time, and
 * rebuilds the block when the sources or the notices differ from those last shown. It runs at
 * construction, on each show event, and on a phase change while the view is visible. The view
 * keeps a reference to the model without owning it, so the model must outlive the view.
 */
#include "Bible/Widgets/Sources/BibleSourcesView.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Presentation/BibleSourcesPageContent.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Components/BibleFittedScroll.h"
#include "Bible/Widgets/Components/BiblePanel.h"
#include "Bible/Widgets/Components/BibleSourceCard.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Widgets/Sources/BibleLegalNoticesView.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using DesignSystem::SystemColor;
using DesignSystem::TextStyle;
namespace Content = BibleSourcesPageContent;

namespace {

// The credits disclosure drawn the way a panel is, without being one.
class PanelFramed final : public QWidget {
public:
    // The content becomes a child of this frame through the layout, so it is deleted with the
    // frame.
    explicit PanelFramed(QWidget* content)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(BiblePanel::inset, BiblePanel::inset, BiblePanel::inset,
                                   BiblePanel::inset);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override { BiblePanels::paintSurface(this); }
};

} // namespace

BibleSourcesView::BibleSourcesView(const BibleFeatureModel& model, bool linksIsolated,
                                   QWidget* parent)
    : QWidget(parent), m_model(model), m_linksIsolated(linksIsolated)
{
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(20, 20, 20, 20);
    m_column->setSpacing(18);
    m_column->addWidget(makeIntroduction());
    // The stretch takes the spare height, so short content stays at the top. It also fixes the
    // positions that refresh() relies on: introduction at 0, stretch last.
    m_column->addStretch(1);
    m_scroll = BibleFittedScroll::make(content);
    BibleFittedScroll::keepReadable(m_scroll);
    m_scroll->setAccessibleName(QStringLiteral("Fontes e licenças"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    // The sources, notices and corpus size come with the first load and the study packs; out
    // of sight the cards wait until shown.
    connect(&m_model, &BibleFeatureModel::phaseChanged, this, [this] {
        // A change that arrives while the view is hidden is not lost, because showEvent()
        // refreshes from the model's current state.
        if (isVisible())
            refresh();
    });
    // Needs m_column and m_sizeValue, so it must follow makeIntroduction() above.
    refresh();
}

void BibleSourcesView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

QWidget* BibleSourcesView::makeIntroduction()
{
    auto* panel = new BiblePanel;
    panel->addWidget(BibleDisclosure::symbolTitle(QStringLiteral("checkmark.seal"),
                                                  Content::introductionTitle, TextStyle::headline));
    panel->addWidget(BibleWrappedText::label(Content::introductionText, TextStyle::callout,
                                             QFont::Normal, SystemColor::primaryLabel()));
    panel->addWidget(BibleWrappedText::note(Content::privacyText, TextStyle::callout));
    auto* size = new QHBoxLayout;
    size->setContentsMargins(0, 0, 0, 0);
    size->setSpacing(12);
    auto* label = BibleSidebarLabels::label(Content::sizeLabel, TextStyle::caption);
    // Created empty and filled by refresh(). The label lives as long as the view, unlike the
    // section widgets, which are replaced.
    m_sizeValue = BibleSidebarLabels::label(QString(), TextStyle::caption, QFont::DemiBold);
    size->addWidget(label);
    size->addStretch(1);
    size->addWidget(m_sizeValue);
    panel->contentLayout()->addLayout(size);
    return panel;
}

void BibleSourcesView::refresh()
{
    // The size is updated before the early return below, because it can become known while the
    // sources and notices stay the same. Zero or a negative size shows an ellipsis.
    const qint64 bytes = m_model.bundledDatabaseSizeBytes();
    m_sizeValue->setText(bytes > 0 ? Content::sizeText(bytes) : QStringLiteral("…"));
    m_sizeValue->setAccessibleName(Content::sizeLabel + QStringLiteral(": ") + m_sizeValue->text());
    // m_sections is null on the first call, so the block is built then even if the sources and
    // notices are both empty and equal to the empty stored copies. Later calls with equal data
    // keep the existing cards.
    if (m_sections && m_model.sources() == m_shownSources &&
        m_model.thirdPartyNotices() == m_shownNotices)
        return;
    m_shownSources = m_model.sources();
    m_shownNotices = m_model.thirdPartyNotices();
    // Deleting the container deletes its titles, cards and credits and takes it out of m_column.
    // On the first call the pointer is null, and delete does nothing.
    delete m_sections;
    // The old disclosure died with the container, so the pointer is cleared before anything can
    // read it through credits(). It stays null when there are no notices.
    m_credits = nullptr;
    m_sections = new QWidget;
    auto* column = new QVBoxLayout(m_sections);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    for (const BibleSourcesSection& section : Content::sections(m_shownSources)) {
        auto* group = new QVBoxLayout;
        group->setSpacing(8);
        auto* title = new DesignSystem::BrandSectionLabel(section.title);
        // sectionTitles() finds the titles by this name, so the two strings must match.
        title->setObjectName(QStringLiteral("sourcesSectionTitle"));
        title->setAccessibleName(section.title);
        group->addWidget(title);
        for (const BibleKit::BibleSourceInfo& source : section.sources)
            group->addWidget(new BibleSourceCard(source, m_linksIsolated));
        // Adding the group to the column makes its widgets children of m_sections, which is what
        // lets the next rebuild delete them and the lookups below find them.
        column->addLayout(group);
    }
    if (!m_shownNotices.isEmpty())
        column->addWidget(makeCredits(m_shownNotices));
    // With the old block gone the column holds the introduction at 0 and the stretch at 1, so
    // inserting at 1 puts the block between them.
    m_column->insertWidget(1, m_sections);
}

// Also sets m_credits, which points inside the returned frame and is valid until the next rebuild.
QWidget* BibleSourcesView::makeCredits(const QString& notices)
{
    auto* notice = new BibleLegalNoticesView(notices, m_linksIsolated);
    notice->setContentsMargins(0, 8, 0, 0);
    m_credits = new BibleDisclosure(
        Content::creditsTitle,
        BibleDisclosure::symbolTitle(QStringLiteral("doc.text.magnifyingglass"),
                                     Content::creditsTitle, TextStyle::headline),
        notice);
    return new PanelFramed(m_credits);
}

// Reads the labels on screen, not the model. m_sections is never null here, since the
// constructor's refresh() builds it.
QStringList BibleSourcesView::sectionTitles() const
{
    QStringList titles;
    for (const auto* title : m_sections->findChildren<DesignSystem::BrandSectionLabel*>(
             QStringLiteral("sourcesSectionTitle")))
        titles << title->text();
    return titles;
}

// The pointers belong to the current block and dangle after a refresh() that rebuilds it.
QList<BibleSourceCard*> BibleSourcesView::sourceCards() const
{
    return m_sections->findChildren<BibleSourceCard*>();
}

#include "moc_BibleSourcesView.cpp"
