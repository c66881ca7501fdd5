/*
 * Lays out the study column in one vertical scroll area and brings its parts up to date from the
 * page and its model. refresh() is the single path for redrawing: it does nothing while the view
 * is hidden, and showEvent() calls it to catch up. The banner and verse panel are drawn here,
 * while the interlinear, word study and passage sections refresh themselves. Each refresh ends by
 * asking for the words' glosses, guarded by an identity string so that one state of the verse is
 * asked for once per showing.
 */
#include "Bible/Widgets/Study/BibleStudyView.h"

#include "Bible/Presentation/BibleEvidencePresentation.h"
#include "Bible/Presentation/BibleStudyPresentation.h"
#include "Bible/Widgets/Components/BibleContentLevelBadge.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Components/BibleFittedScroll.h"
#include "Bible/Widgets/Components/BiblePanel.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Widgets/Study/BibleInterlinearSection.h"
#include "Bible/Widgets/Study/BibleStudyPassageColumn.h"
#include "Bible/Widgets/Study/BibleStudyTile.h"
#include "Bible/Widgets/Study/BibleWordStudySection.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "Bible/Workspace/BibleWorkspaceVerseChoice.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace DesignSystem;
namespace Study = BibleStudyPresentation;

namespace {

// Builds the inside of the legend: a row for each content level with its badge and explanation,
// then a divider and the note on inductive and deductive study. It depends on no verse, so it is
// built once and never redrawn.
QWidget* legendContent()
{
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 8, 0, 0);
    stack->setSpacing(10);
    for (const BibleStudyContentLevel level :
         {BibleStudyContentLevel::text, BibleStudyContentLevel::analysis,
          BibleStudyContentLevel::interpretation}) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        auto* badgeBox = new QWidget;
        // The badges differ in width; a box of one fixed width makes the explanations beside them
        // start at the same place.
        badgeBox->setFixedWidth(112);
        auto* badgeRow = new QHBoxLayout(badgeBox);
        badgeRow->setContentsMargins(0, 0, 0, 0);
        badgeRow->addWidget(new BibleContentLevelBadge(level), 0, Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(badgeBox, 0, Qt::AlignTop);
        row->addWidget(BibleWrappedText::note(BibleEvidencePresentation::levelExplanation(level),
                                              TextStyle::callout),
                       1);
        stack->addLayout(row);
    }
    stack->addWidget(new Divider);
    stack->addWidget(BibleSidebarLabels::label(QStringLiteral("Indutivo ou dedutivo?"),
                                               TextStyle::callout, QFont::DemiBold));
    stack->addWidget(BibleWrappedText::note(
        QStringLiteral(
            "Este estudo segue o caminho indutivo: você parte do texto e dos dados e só depois "
            "chega a uma conclusão. O caminho dedutivo faz o contrário: parte de uma doutrina e "
            "procura versículos que a confirmem. As notas de estudo podem refletir a tradição "
            "teológica de quem as escreveu, por isso aparecem marcadas como interpretação."),
        TextStyle::callout));
    return content;
}

} // namespace

BibleStudyView::BibleStudyView(BibleWorkspacePage& page, BibleOriginalSpeechPlayer& player,
                               QWidget* parent)
    : QWidget(parent), m_page(page), m_banner(new QWidget), m_versePanel(new BiblePanel)
{
    setAccessibleName(QStringLiteral("Estudo"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QWidget;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(20);

    auto* bannerRow = new QHBoxLayout(m_banner);
    bannerRow->setContentsMargins(0, 0, 0, 0);
    m_bannerButton = new AppActionButton(
        QString(), {.systemImage = QStringLiteral("arrow.uturn.backward")}, [this] { goBack(); });
    pointerCursor(m_bannerButton, true, false);
    bannerRow->addWidget(m_bannerButton);
    bannerRow->addStretch(1);
    stack->addWidget(m_banner);

    // The member is kept as a plain QWidget. The cast holds because the initialiser list creates
    // it as a BiblePanel.
    m_verseLayout = static_cast<BiblePanel*>(m_versePanel)->contentLayout();
    stack->addWidget(m_versePanel);

    auto* legendPanel = new BiblePanel;
    const QString legendTitle = QStringLiteral("Como ler este estudo");
    // The page keeps whether the legend is open. A toggle is only written to the page, and the
    // legend takes the state back from there in refresh().
    m_legend = new BibleDisclosure(
        legendTitle,
        BibleDisclosure::symbolTitle(QStringLiteral("info.circle"), legendTitle,
                                     TextStyle::headline),
        legendContent(), BibleDisclosure::State::keptByOwner);
    m_legend->setExpanded(m_page.studyLegendExpanded());
    connect(m_legend, &BibleDisclosure::toggleRequested, this,
            [this](bool wantsExpanded) { m_page.setStudyLegendExpanded(wantsExpanded); });
    legendPanel->contentLayout()->addWidget(m_legend);
    stack->addWidget(legendPanel);

    m_interlinear = new BibleInterlinearSection(page.model(), player);
    stack->addWidget(m_interlinear);
    m_wordStudy = new BibleWordStudySection(page, player);
    stack->addWidget(m_wordStudy);
    m_passage = new BibleStudyPassageColumn(page);
    stack->addWidget(m_passage);
    // Keeps the sections at the top when they are shorter than the viewport.
    stack->addStretch(1);

    m_scroll = clearScrollArea(column, ScrollDirections::vertical);
    // The column follows the viewport's width, so long texts wrap; with the horizontal bar off
    // there is no scrolling sideways to reach anything wider.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BibleFittedScroll::keepReadable(m_scroll);
    outer->addWidget(m_scroll);
}

void BibleStudyView::refresh()
{
    // Off screen it draws nothing: it catches up when shown.
    if (!isVisible())
        return;
    refreshBanner();
    refreshVersePanel();
    m_legend->setExpanded(m_page.studyLegendExpanded());
    m_interlinear->refresh();
    // Comes after the interlinear's refresh, so the word study receives the context glosses as
    // they stand for the verse now shown.
    m_wordStudy->refresh(m_interlinear->contextGlosses());
    m_passage->refresh();
    loadGlossesWhenNeeded();
}

void BibleStudyView::refreshBanner()
{
    const auto& offer = m_page.workspaceReturn();
    // The offer counts only in the workspace it was made for, and needs at least one reference
    // because the label below names the first.
    const bool shows =
        offer && offer->workspace == m_page.workspace() && !offer->references.isEmpty();
    m_banner->setVisible(shows);
    if (shows) {
        const QString label = Study::returnLabel(m_page.referenceLabel(offer->references.first()));
        m_bannerButton->setText(label);
        m_bannerButton->setAccessibleName(label);
    }
}

void BibleStudyView::goBack()
{
    // A copy, because the references are still needed after the page's offer is cleared below.
    const auto offer = m_page.workspaceReturn();
    if (!offer || offer->workspace != m_page.workspace())
        return;
    // Cleared before going back, so the offer is used up and the banner has nothing to show at the
    // next refresh.
    m_page.setWorkspaceReturn(std::nullopt);
    BibleWorkspaceVerseChoice::showWorkspaceSelection(m_page, offer->references);
}

void BibleStudyView::refreshVersePanel()
{
    const BibleFeatureModel& model = m_page.model();
    const auto verse = model.selectedVerse();
    const auto translation = model.selectedTranslation();
    // Everything the panel draws from the verse and translation is in the key, as in
    // "id|text|abbreviation", so a change of translation redraws it even for the same verse. No
    // verse gives an empty key.
    const QString key = verse ? verse->id + u'|' + verse->text + u'|' +
                                    (translation ? translation->abbreviation : QString())
                              : QString();
    // The layout is checked too: without a verse the first key equals the empty starting one, and
    // the "no verse" line would never be drawn.
    if (key == m_verseKey && !m_verseLayout->isEmpty())
        return;
    m_verseKey = key;
    BibleSidebarLabels::clear(*m_verseLayout);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_verseLayout);
    if (!verse) {
        m_verseLayout->addWidget(BibleSidebarLabels::label(
            Study::noVerseText, TextStyle::body, QFont::Normal, SystemColor::secondaryLabel()));
        return;
    }
    auto* headerRow = new QWidget;
    auto* header = new QHBoxLayout(headerRow);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(new BrandSectionLabel(m_page.referenceLabel(verse->reference)));
    header->addStretch(1);
    header->addWidget(
        new TintedLabel(translation ? translation->abbreviation : QString(),
                        BibleSidebarLabels::monospacedCaption(TextStyle::caption, QFont::DemiBold),
                        SystemColor::secondaryLabel()));
    m_verseLayout->addWidget(headerRow);
    auto* text =
        new TintedLabel(QString(), textFont(TextStyle::title3), SystemColor::primaryLabel());
    // Rich text is used for the line height, which a plain label can't set. The verse therefore
    // has to be escaped, so that a "<" or "&" in it appears as written and isn't read as markup.
    text->setTextFormat(Qt::RichText);
    text->setText(QStringLiteral("<div style=\"line-height:130%\">") + verse->text.toHtmlEscaped() +
                  QStringLiteral("</div>"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The plain verse, so a screen reader doesn't depend on the label's markup.
    text->setAccessibleName(verse->text);
    m_verseLayout->addWidget(text);
}

void BibleStudyView::loadGlossesWhenNeeded()
{
    if (!isVisible())
        return;
    BibleFeatureModel& model = m_page.model();
    // The refresh id followed by the token ids, as in "id|t1|t2". Another verse changes the tail,
    // and a new refresh id changes the head; either one leads to a new load.
    QString identity = model.originalWordGlossRefreshID().toString();
    for (const BibleKit::OriginalToken& token : model.originalTokens())
        identity += u'|' + token.id;
    // Glosses that arrive cause a refresh of their own, which comes back here. Without this check
    // every such refresh would ask for them again.
    if (identity == m_glossIdentity)
        return;
    // Noted before the call, so a refresh that happens during the load finds the identity already
    // in place.
    m_glossIdentity = identity;
    ++m_glossLoads;
    model.loadOriginalWordGlosses(model.originalTokens());
}

void BibleStudyView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Forgetting the identity makes the refresh below load the glosses again even for an unchanged
    // verse. Qt already counts the widget as visible at this point, so refresh() doesn't turn
    // back.
    m_glossIdentity.clear();
    refresh();
}

void BibleStudyView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_glossIdentity.clear();
}

#include "moc_BibleStudyView.cpp"
