/*
 * Draws the study of the selected verses' original words: a scrolling row of cards per language,
 * the gloss details and a grid of facts about the selected word. refresh is the centre: it
 * compares a key of everything shown with the last one and, if they differ, rebuilds all widgets
 * and then restores focus and scroll position. Glosses are requested only while the widget is
 * visible, under a key of their own, and given up when it is hidden. Card presses leave through
 * cardPressed; the new selection comes back through the model and the next refresh. Both kinds of
 * popover share m_popover.
 */
#include "Bible/Widgets/Sidebar/BibleSidebarWordStudy.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Presentation/BibleOccurrenceBrowser.h"
#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Widgets/Components/BibleInkIconButton.h"
#include "Bible/Widgets/Components/BibleLinkButton.h"
#include "Bible/Widgets/Components/BibleTokenGlossDetails.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Popovers/BibleMorphologyPopover.h"
#include "Bible/Widgets/Popovers/BibleOccurrencePopover.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AnchoredPopover.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <BibleKit/Study/BibleMorphologyDecoder.h>
#include <BibleKit/Study/BibleSelectionStudy.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <map>

namespace Presentation = BibleStudySidebarPresentation;
using DesignSystem::TextStyle;

namespace {

// Returns the label it was given, so it can wrap one right where it is added to a layout.
DesignSystem::TintedLabel* mouseSelectable(DesignSystem::TintedLabel* label)
{
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

BibleSidebarWordStudy::BibleSidebarWordStudy(BibleWorkspacePage& page,
                                             BibleOriginalSpeechPlayer& player, double sidebarWidth,
                                             QWidget* parent)
    : QWidget(parent), m_model(page.model()), m_occurrences(new BibleOccurrenceBrowser(page, this)),
      m_player(player), m_sidebarWidth(sidebarWidth)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(10);
    // The widget is not visible yet, so this draws the cards without requesting glosses; showEvent
    // makes the request.
    refresh();
}

BibleSidebarWordStudy::~BibleSidebarWordStudy()
{
    // An occurrence popover was given a reference to *m_occurrences, so it must not outlast this
    // object. It is handled here, while the members still exist.
    DesignSystem::deleteBeforeOwner(m_popover, this);
}

// Identifies one gloss request: the selected ids in order, then the model's refresh id. Words "a"
// and "b" with refresh id R give "a|b|R", so another selection or a new refresh id counts as a new
// request.
QString BibleSidebarWordStudy::glossKey() const
{
    QStringList parts;
    for (const auto& token : m_model.selectedOriginalTokens())
        parts << token.id;
    parts << m_model.originalWordGlossRefreshID().toString();
    return parts.join(u'|');
}

// Joins the inputs of the drawing; refresh does nothing while the result stays the same. Whatever
// else the widgets come to depend on must be added here, or its changes will not appear.
QString BibleSidebarWordStudy::shownKey() const
{
    QStringList parts{glossKey(),
                      m_model.selectedTokenID().value_or(QString()),
                      QString::number(m_model.isEvidenceLoading()),
                      QString::number(m_model.isWordStudyLoading()),
                      QString::number(m_model.isOriginalWordGlossLoading()),
                      QString::number(m_model.originalWordGlossFailed()),
                      QString::number(m_sidebarWidth)};
    // Only the keys of the loaded glosses are listed, so a gloss that arrives changes the result,
    // while a new text under a known key does not by itself.
    for (auto it = m_model.originalWordGlosses().cbegin();
         it != m_model.originalWordGlosses().cend(); ++it)
        parts << it.key();
    if (const auto& study = m_model.wordStudy())
        parts << study->token.id << QString::number(study->occurrenceCount);
    return parts.join(u'|');
}

void BibleSidebarWordStudy::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // isVisible() is already true inside a show event, so the request skipped while hidden is made
    // now.
    loadGlossesWhenNeeded();
}

void BibleSidebarWordStudy::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A non-empty key means glosses were requested since the last show. Clearing it makes the next
    // show request them again and keeps a second hide from invalidating twice.
    if (!m_glossKey.isEmpty()) {
        m_glossKey.clear();
        // Not while the widgets are being hidden or torn down: the model redraws the sidebar.
        QMetaObject::invokeMethod(
            &m_model, [model = &m_model] { model->invalidateOriginalWordGlosses(); },
            Qt::QueuedConnection);
    }
}

void BibleSidebarWordStudy::loadGlossesWhenNeeded()
{
    // A hidden section asks for nothing.
    if (!isVisible())
        return;
    const QString key = glossKey();
    if (key == m_glossKey)
        return;
    // Recorded before the queued call runs, so another refresh in between does not queue the same
    // request again. The queued call reads the selection when it runs, not as it is now.
    m_glossKey = key;
    // After the change that asked for it has been drawn, as the model's own callers do.
    QMetaObject::invokeMethod(
        this, [this] { m_model.loadOriginalWordGlosses(m_model.selectedOriginalTokens()); },
        Qt::QueuedConnection);
}

void BibleSidebarWordStudy::setSidebarWidth(double width)
{
    // The width decides the card width and is part of shownKey, so a real change leads to a full
    // rebuild.
    if (width == m_sidebarWidth)
        return;
    m_sidebarWidth = width;
    refresh();
}

void BibleSidebarWordStudy::refresh()
{
    // Comes before the early return because requests follow their own key: glosses may be due even
    // when nothing shown has changed.
    loadGlossesWhenNeeded();
    const QString key = shownKey();
    if (key == m_shownKey)
        return;
    m_shownKey = key;
    // The occurrences belong to the word they were opened for.
    if (m_popover && qobject_cast<BibleOccurrencePopover*>(m_popover->content()) &&
        m_model.selectedTokenID() != m_occurrences->study().token.id)
        m_popover->close();
    // The focused card is about to be deleted, so its word is remembered by id. A focused widget
    // without a tokenID property gives an empty string, and then no focus is restored.
    const QWidget* focused = focusWidget();
    const QString focusedToken = focused ? focused->property("tokenID").toString() : QString();
    // Both lists hold plain pointers to widgets that the next clear removes, so they are emptied
    // first.
    m_cards.clear();
    m_rows.clear();
    BibleSidebarLabels::clear(*m_layout);
    // Stays alive until the function returns, early return included, and so covers each widget
    // added below.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_layout);
    if (m_model.isEvidenceLoading())
        m_layout->addWidget(
            BibleSidebarLabels::loadingLine(QStringLiteral("Carregando evidências...")));
    const QList<BibleKit::OriginalToken> tokens = m_model.selectedOriginalTokens();
    // The hint waits until loading is over; before that, an empty list may only mean that the
    // evidence has not arrived.
    if (tokens.isEmpty() && !m_model.isEvidenceLoading()) {
        m_layout->addWidget(BibleWrappedText::note(
            QStringLiteral("Selecione um versículo com texto original disponível.")));
        return;
    }
    for (const auto& group : BibleKit::BibleSelectionStudy::languageGroups(tokens))
        m_layout->addWidget(languageBlock(group.languageCode, group.tokens));
    m_layout->addWidget(BibleWrappedText::note(
        QStringLiteral(
            "Áudio por voz moderna do sistema: pronúncia aproximada, não reconstrução histórica."),
        TextStyle::caption2));
    if (const auto token = m_model.selectedToken()) {
        auto* details = new BibleTokenGlossDetails(m_model, *token);
        // The details widget is new after each redraw, so its open state lives in this class and
        // is put back here. The handler updates both, as the widget only asks to be toggled.
        details->setExpanded(m_glossDetailsExpanded);
        connect(details, &BibleDisclosure::toggleRequested, this, [this, details](bool wanted) {
            m_glossDetailsExpanded = wanted;
            details->setExpanded(wanted);
        });
        m_layout->addWidget(details);
    }
    if (m_model.originalWordGlossFailed()) {
        auto* retry = new DesignSystem::AppActionButton(
            QStringLiteral("Atualizar glosas"), {.controlSize = DesignSystem::ControlSize::small});
        connect(retry, &QAbstractButton::clicked, this,
                [this] { m_model.invalidateOriginalWordGlosses(); });
        m_layout->addWidget(retry, 0, Qt::AlignLeft);
    }
    const auto& study = m_model.wordStudy();
    // The model may still hold the study of the word selected before. It is shown only if it
    // belongs to the current selection; otherwise the loading line takes its place while a study
    // loads.
    if (study && study->token.id == m_model.selectedTokenID())
        m_layout->addWidget(studyGrid(*study));
    else if (m_model.isWordStudyLoading())
        m_layout->addWidget(BibleSidebarLabels::loadingLine(
            QStringLiteral("Carregando o estudo da palavra selecionada...")));
    // Does nothing if the remembered word is no longer among the cards.
    if (!focusedToken.isEmpty())
        focusCard(focusedToken);
    // The new cards have no final geometry until the layout has run, so the centring waits for the
    // event loop.
    QMetaObject::invokeMethod(this, &BibleSidebarWordStudy::centreSelectedCards,
                              Qt::QueuedConnection);
}

// Builds a language heading over two columns: fixed captions, and the cards in a scroll area of
// their own, so the captions stay in place while the cards scroll. It also adds to m_cards and
// m_rows, which refresh must have emptied beforehand.
QWidget* BibleSidebarWordStudy::languageBlock(const QString& languageCode,
                                              const QList<BibleKit::OriginalToken>& tokens)
{
    const bool isHebrew = languageCode == u"hbo";
    auto* block = new QWidget;
    auto* stack = new QVBoxLayout(block);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(5);
    stack->addWidget(new DesignSystem::TintedLabel(
        Presentation::originalLanguageLabel(languageCode).toUpper(),
        BibleSidebarLabels::monospacedCaption(TextStyle::caption2, QFont::Bold),
        DesignSystem::BrandAccent::text()));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(8);
    auto* captions = new QWidget;
    captions->setFixedWidth(112);
    auto* captionStack = new QVBoxLayout(captions);
    captionStack->setContentsMargins(0, 8, 0, 8);
    captionStack->setSpacing(5);
    for (const QString& caption : Presentation::rowCaptions(languageCode))
        captionStack->addWidget(
            // Small text: the primary shade keeps it well above 4.5:1 once drawn.
            BibleSidebarLabels::label(caption, TextStyle::caption2, QFont::Normal,
                                      DesignSystem::SystemColor::primaryLabel()));
    captionStack->addStretch(1);
    columns->addWidget(captions, 0, Qt::AlignTop);

    auto* cards = new QWidget;
    // Right to left puts the first Hebrew word at the right end; the scroll area below gets the
    // same direction, which centreCard relies on.
    cards->setLayoutDirection(isHebrew ? Qt::RightToLeft : Qt::LeftToRight);
    auto* row = new QHBoxLayout(cards);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    const double width = Presentation::cardWidth(m_sidebarWidth);
    for (const BibleKit::OriginalToken& token : tokens) {
        const BibleKit::BibleTokenGlosses glosses = m_model.glosses(token);
        BibleWordCard::Content content{
            token, QStringLiteral("Português: ") + m_model.glossText(glosses.portuguese),
            QStringLiteral("English: ") + m_model.glossText(glosses.english),
            m_model.selectedTokenID() == token.id};
        auto* card = new BibleWordCard(content, width, m_player);
        // The focus moves before the signal goes out. If the new selection causes a redraw,
        // refresh finds the focus on this card and passes it to the card's successor.
        connect(card, &BibleWordCard::pressed, this, [this, id = token.id] {
            focusCard(id);
            emit cardPressed(id);
        });
        row->addWidget(card);
        m_cards.append(card);
    }
    // Takes up the spare width, so a few cards stay together at the starting edge.
    row->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(cards);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The bar is hidden but still holds the row's position, and centreCard scrolls through it.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setLayoutDirection(isHebrew ? Qt::RightToLeft : Qt::LeftToRight);
    scroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns this property on for the widget it takes.
    cards->setAutoFillBackground(false);
    // Measured after the cards are in the row. With the vertical bar off, a lower height would cut
    // them.
    scroll->setFixedHeight(cards->sizeHint().height());
    // Keeps the scroll area itself out of the keyboard order, leaving the focus to the cards.
    scroll->setFocusPolicy(Qt::NoFocus);
    m_rows.append(scroll);
    columns->addWidget(scroll, 1);
    stack->addLayout(columns);
    return block;
}

namespace {

void centreCard(QScrollArea& row, const QWidget& card)
{
    // Computed here rather than by ensureWidgetVisible, which reads a right-to-left row's
    // scroll bar as if it ran left to right and shows another word's card: in such a row the
    // value counts from the right end.
    QScrollBar* bar = row.horizontalScrollBar();
    // In the coordinates of the row's content widget, whose direct children the cards are.
    const int centre = card.geometry().center().x();
    const int half = row.viewport()->width() / 2;
    // With content 1000 wide, a viewport of 300 and a card centred at 800, left to right gives 800
    // - 150 = 650 and right to left gives 1000 - 800 - 150 = 50. Both show the stretch from 650 to
    // 950, with the card in its middle.
    const int value = row.isRightToLeft() ? row.widget()->width() - centre - half : centre - half;
    // A card near an end cannot be centred: at 60 the same row would give 60 - 150 = -90, which
    // becomes the minimum.
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

} // namespace

// Runs from the event queue, so it reads the selection and the rows as they are by then. Every row
// is searched, and each one that holds the selected word is scrolled.
void BibleSidebarWordStudy::centreSelectedCards()
{
    const std::optional<QString>& selected = m_model.selectedTokenID();
    if (!selected)
        return;
    for (QScrollArea* row : m_rows)
        for (BibleWordCard* card : row->widget()->findChildren<BibleWordCard*>())
            if (card->tokenID() == *selected)
                centreCard(*row, *card);
}

void BibleSidebarWordStudy::focusCard(const QString& tokenID)
{
    if (BibleWordCard* found = card(tokenID))
        found->button()->setFocus(Qt::OtherFocusReason);
}

// Returns the first card with this id, or nullptr if the word is not shown.
BibleWordCard* BibleSidebarWordStudy::card(const QString& tokenID) const
{
    for (BibleWordCard* each : m_cards)
        if (each->tokenID() == tokenID)
            return each;
    return nullptr;
}

// Lays out the lemma, morphology and occurrence rows, with fixed captions on the left and values
// that take the remaining width. A missing lemma or morphology is said in words, so its row does
// not stay blank.
QWidget* BibleSidebarWordStudy::studyGrid(const BibleKit::BibleWordStudy& study)
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(4);
    const auto caption = [](const QString& text) {
        auto* label = BibleSidebarLabels::label(text, TextStyle::caption, QFont::Normal,
                                                DesignSystem::SystemColor::secondaryLabel());
        label->setFixedWidth(112);
        return label;
    };
    const BibleKit::OriginalToken& token = study.token;
    layout->addWidget(caption(QStringLiteral("Lema")), 0, 0);
    layout->addWidget(
        mouseSelectable(BibleSidebarLabels::label(token.lemma ? token.lemma->normalizedForm
                                                              : QStringLiteral("Não informado"),
                                                  TextStyle::caption)),
        0, 1);
    layout->addWidget(caption(QStringLiteral("Morfologia")), 1, 0);
    auto* morphology = new QHBoxLayout;
    morphology->setSpacing(5);
    morphology->addWidget(
        mouseSelectable(BibleWrappedText::label(
            token.morphology ? BibleKit::BibleMorphologyDecoder::readableSummary(*token.morphology)
                             : QStringLiteral("Não informada"),
            TextStyle::caption, QFont::Normal, DesignSystem::SystemColor::primaryLabel())),
        1);
    auto* info = BibleInkIconButton::make(QStringLiteral("Entender morfologia"),
                                          QStringLiteral("info.circle"));
    // The token is copied into the handler, because the study it comes from belongs to the caller
    // and may have changed by the time of the click.
    connect(info, &QAbstractButton::clicked, this, [this, info, token] {
        DesignSystem::AnchoredPopover::replace(m_popover,
                                               new BibleMorphologyPopover(token.morphology),
                                               QStringLiteral("Morfologia"), info, this);
    });
    morphology->addWidget(info, 0, Qt::AlignTop);
    layout->addLayout(morphology, 1, 1);
    layout->addWidget(caption(QStringLiteral("Ocorrências")), 2, 0);
    const QString count = QString::number(study.occurrenceCount);
    BibleSidebarButton* occurrences = BibleLinkButton::make(count);
    // A bare number tells a screen reader little: 37 is announced as "Ver 37 ocorrências no
    // corpus".
    occurrences->setAccessibility(QStringLiteral("Ver ") + count +
                                      QStringLiteral(" ocorrências no corpus"),
                                  QString(), QString());
    connect(occurrences, &QAbstractButton::clicked, this, [this, occurrences, study] {
        // This popover type has its own show function, so the open one is closed by hand here.
        // Sharing m_popover with the morphology popover keeps the two from being open together.
        if (m_popover)
            m_popover->close();
        m_popover = BibleOccurrencePopover::show(*m_occurrences, study, occurrences, this);
    });
    layout->addWidget(occurrences, 2, 1, Qt::AlignLeft);
    layout->setColumnStretch(1, 1);
    return grid;
}

#include "moc_BibleSidebarWordStudy.cpp"
