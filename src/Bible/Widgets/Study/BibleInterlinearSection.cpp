/*
 * Shows the verse's original words as a grid of cards, rebuilt whole from the feature model.
 * refresh() condenses the model's state into a text key and returns early when it matches the last
 * one; otherwise it clears the layout and builds the header, introduction, grid and footnote
 * again. The grid gets token ids and calls makeCard() to turn each into a tile. Clicking a tile
 * selects its token in the model, and the selection is part of the key, so the next refresh()
 * redraws the cards.
 */
#include "Bible/Widgets/Study/BibleInterlinearSection.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Presentation/BibleInterlinearGlossParser.h"
#include "Bible/Presentation/BibleStudyPresentation.h"
#include "Bible/Widgets/BibleBusyIndicator.h"
#include "Bible/Widgets/BibleOriginalTextLayout.h"
#include "Bible/Widgets/Components/BibleContentLevelBadge.h"
#include "Bible/Widgets/Components/BibleLineLimitedText.h"
#include "Bible/Widgets/Components/BiblePanel.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Widgets/Sidebar/BibleSpeechButton.h"
#include "Bible/Widgets/Study/BibleStudyTile.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace DesignSystem;
using BibleKit::OriginalToken;
namespace Study = BibleStudyPresentation;

namespace {

// A value that stands for missing information is drawn dimmed.
AdaptiveColor valueColour(const QString& text)
{
    return Study::isMissingInfo(text) ? SystemColor::primaryLabel().withOpacity(0.7)
                                      : SystemColor::primaryLabel();
}

// One language line of a card. The fixed caption width makes the texts of both rows start at the
// same x position.
QWidget* glossRow(const QString& label, const QString& text)
{
    auto* row = new QWidget;
    auto* cells = new QHBoxLayout(row);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(6);
    auto* caption = new TintedLabel(
        label, BibleSidebarLabels::monospacedCaption(TextStyle::caption2, QFont::Bold),
        SystemColor::secondaryLabel());
    caption->setFixedWidth(20);
    cells->addWidget(caption, 0, Qt::AlignTop);
    // Two lines at most, the second ending in an ellipsis: the whole sense is in the word study.
    cells->addWidget(
        new BibleLineLimitedText(text, textFont(TextStyle::callout), valueColour(text), 2), 1);
    return row;
}

} // namespace

BibleInterlinearSection::BibleInterlinearSection(BibleFeatureModel& model,
                                                 BibleOriginalSpeechPlayer& player, QWidget* parent)
    : QWidget(parent), m_model(model), m_player(player), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(10);
    refresh();
}

// Maps token ids to English glosses that fit this verse. Without a matching academic entry the map
// is empty, and the cards use the model's own English glosses.
QHash<QString, QString> BibleInterlinearSection::contextGlosses() const
{
    const auto macula = BibleAcademicPresentation::maculaEntry(m_model.academicEntries());
    if (!macula)
        return {};
    return BibleInterlinearGlossParser::contextualGlosses(m_model.originalTokens(),
                                                          macula->content);
}

void BibleInterlinearSection::refresh()
{
    const QList<OriginalToken>& tokens = m_model.originalTokens();
    // The key joins the two loading flags, the selected id, the number of academic entries and,
    // for each token, its gloss counts. With evidence loaded, glosses still loading, nothing
    // selected, 3 entries and one token "a" with 2 Portuguese and 0 English glosses, it reads
    // "01|3a:2/0,". Anything new that the cards should react to has to be added here, or refresh()
    // will return early.
    QString key = QString::number(m_model.isEvidenceLoading()) +
                  QString::number(m_model.isOriginalWordGlossLoading()) +
                  m_model.selectedTokenID().value_or(QString()) + u'|' +
                  QString::number(m_model.academicEntries().size());
    for (const OriginalToken& token : tokens) {
        const BibleKit::BibleTokenGlosses glosses = m_model.glosses(token);
        key += token.id + u':' + QString::number(glosses.portuguese.size()) + u'/' +
               QString::number(glosses.english.size()) + u',';
    }
    if (key == m_shownKey)
        return;
    m_shownKey = key;
    // The rebuild replaces the focused button, so its token id is noted before the layout is
    // cleared. A focused widget without the property, or one outside this section, gives an empty
    // id and no focus is restored.
    QString focusedToken;
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focusedToken = focused->property("tokenID").toString();
    BibleSidebarLabels::clear(*m_layout);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_layout);
    // The old grid went with the cleared layout. The pointer stays null if the method returns
    // early below, and card() checks for that.
    m_grid = nullptr;
    // Filled before the grid is made, because makeCard() reads it for the English row.
    m_contextGlosses = contextGlosses();

    auto* headerRow = new QWidget;
    auto* header = new QHBoxLayout(headerRow);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    header->addWidget(new BrandSectionLabel(QStringLiteral("Palavra por palavra")));
    header->addWidget(new BibleContentLevelBadge(BibleStudyContentLevel::text));
    header->addStretch(1);
    if (m_model.isEvidenceLoading())
        header->addWidget(
            BibleBusyIndicator::make(QStringLiteral("Carregando as palavras"), QSize(60, 6)));
    if (!tokens.isEmpty())
        header->addWidget(BibleSpeechButton::make(m_player, tokens,
                                                  QStringLiteral("Ouvir o versículo no original")));
    m_layout->addWidget(headerRow);

    // The unavailable notice waits until loading has ended. While evidence is loading with no
    // tokens yet, the method goes on and shows the busy indicator above an empty grid.
    if (tokens.isEmpty() && !m_model.isEvidenceLoading()) {
        m_layout->addWidget(new ContentUnavailableView(
            QStringLiteral("character.book.closed"), QStringLiteral("Original indisponível"),
            QStringLiteral("Este versículo não tem texto hebraico ou grego no app.")));
        return;
    }
    m_layout->addWidget(
        BibleWrappedText::note(Study::interlinearIntroduction(tokens), TextStyle::callout));
    m_grid = new AdaptiveGrid(150, 100000, 10, [this](const QString& id) { return makeCard(id); });
    // A right-to-left verse starts at the right edge and fills its rows leftwards, in reading
    // order.
    m_grid->setLayoutDirection(Study::runsRightToLeft(tokens) ? Qt::RightToLeft : Qt::LeftToRight);
    m_grid->setAccessibleName(QStringLiteral("Palavras do versículo no original"));
    QStringList ids;
    for (const OriginalToken& token : tokens)
        ids << token.id;
    m_grid->setItems(ids);
    m_layout->addWidget(m_grid);
    // Collected in token order, so shown[i] belongs to tokens[i] when the footnote works out which
    // sources to name.
    QList<BibleKit::BibleTokenGlosses> shown;
    for (const OriginalToken& token : tokens)
        shown << m_model.glosses(token);
    m_layout->addWidget(BibleWrappedText::note(Study::interlinearFootnote(
        tokens, Study::interlinearGlossSources(tokens, shown, m_contextGlosses))));
    // Runs after the grid has its items. card() returns null if the token is no longer in the
    // verse, and focus is then left alone.
    if (!focusedToken.isEmpty())
        if (BibleStudyTile* tile = card(focusedToken))
            tile->button()->setFocus(Qt::OtherFocusReason);
}

// The grid passes just an id, so the token is looked up in the model's current list. An unknown id
// yields a blank widget rather than null, so the grid still gets a cell.
QWidget* BibleInterlinearSection::makeCard(const QString& tokenID)
{
    const QList<OriginalToken>& tokens = m_model.originalTokens();
    const auto found =
        std::find_if(tokens.cbegin(), tokens.cend(),
                     [&](const OriginalToken& token) { return token.id == tokenID; });
    if (found == tokens.cend())
        return new QWidget;
    const OriginalToken& token = *found;
    // The selected id is optional: with no selection the comparison is false for every token, and
    // no card is marked.
    const bool isSelected = m_model.selectedTokenID() == token.id;
    const bool isHebrew = token.languageCode == u"hbo";
    const BibleKit::BibleTokenGlosses glosses = m_model.glosses(token);
    const bool loading = m_model.isOriginalWordGlossLoading();

    auto* tile = new BibleStudyTile(isSelected);
    // Children inherit the grid's direction, so without this a Hebrew verse would mirror the
    // inside of the card and put the PT and EN captions on the right.
    tile->setLayoutDirection(Qt::LeftToRight);
    tile->setMinimumHeight(120);
    BibleSidebarButton* button = tile->button();
    auto* stack = new QVBoxLayout(button);
    stack->setContentsMargins(12, 12, 12, 12);
    stack->setSpacing(5);
    QFont face = BibleOriginalTextLayout::surfaceFont(isHebrew);
    // Hebrew is set 15% larger than the style's size: 20 px would become 23, while other text
    // stays at 20.
    face.setPixelSize(qRound(textStyleSize(TextStyle::title2) * (isHebrew ? 1.15 : 1.0)));
    face.setWeight(QFont::DemiBold);
    auto* surface = new TintedLabel(BibleReaderPresentation::displaySurface(token), face,
                                    SystemColor::primaryLabel());
    // AlignAbsolute stops Qt from swapping left and right by layout direction, so Hebrew stays on
    // the right although the tile runs left to right.
    surface->setAlignment((isHebrew ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute |
                          Qt::AlignVCenter);
    stack->addWidget(surface);
    // A space instead of an empty text keeps the line's height, so the divider and the glosses sit
    // level with those of neighbouring cards.
    const QString transliteration = BibleReaderPresentation::hasTransliteration(token)
                                        ? *token.transliteration
                                        : QStringLiteral(" ");
    stack->addWidget(BibleSidebarLabels::label(transliteration, TextStyle::caption, QFont::Normal,
                                               SystemColor::secondaryLabel()));
    stack->addWidget(new Divider);
    stack->addWidget(
        glossRow(QStringLiteral("PT"), Study::compactGloss(glosses.portuguese, loading)));
    // The gloss for this verse takes precedence over the model's general English glosses, and is
    // shown as it is, without compactGloss().
    const auto context = m_contextGlosses.constFind(token.id);
    stack->addWidget(
        glossRow(QStringLiteral("EN"), context != m_contextGlosses.cend()
                                           ? *context
                                           : Study::compactGloss(glosses.english, loading)));
    // The whole analysis, as tall as it needs: a card never cuts it.
    auto* grammar = BibleWrappedText::label(Study::grammarSummary(token), TextStyle::caption2,
                                            QFont::Normal, SystemColor::secondaryLabel());
    grammar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stack->addWidget(grammar);
    stack->addStretch(1);
    // Must come after all the labels are added. The search is recursive, so it also reaches the
    // captions and texts inside the gloss rows; letting the mouse through makes a click anywhere
    // on the card reach the button.
    for (QWidget* child : button->findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Inside a button a label would take the button's text colour, not its own.
        child->setForegroundRole(QPalette::WindowText);
    }
    button->setAccessibility(Study::tokenAccessibilityLabel(token),
                             isSelected ? QStringLiteral("Palavra em estudo") : QString(),
                             QStringLiteral("Abre o estudo desta palavra"));
    // refresh() reads this property from the focused widget to find which card to focus again.
    button->setProperty("tokenID", token.id);
    // The id is captured by value, because token refers into the model's list, which may have
    // changed by the time of the click.
    connect(button, &QAbstractButton::clicked, this,
            [this, id = token.id] { m_model.selectToken(id); });
    return tile;
}

// Gives null when there is no grid, when the grid has no such cell, and for the blank widget that
// makeCard() returns for an unknown id, since the cast fails on it.
BibleStudyTile* BibleInterlinearSection::card(const QString& tokenID) const
{
    return m_grid ? qobject_cast<BibleStudyTile*>(m_grid->cell(tokenID)) : nullptr;
}

#include "moc_BibleInterlinearSection.cpp"
