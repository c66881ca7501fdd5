/*
 * Shows the study of the chosen word: its form and pronunciation button, a grid of captioned
 * values, and the dictionary panel. refresh() compares a key of what the model holds with the one
 * last drawn, and rebuilds the whole section when they differ. The section has three states: a
 * word, a loading line, or nothing, when it hides itself. The grammar and occurrence buttons share
 * one popover slot, so opening one popover replaces the other. Widgets are recreated on each
 * rebuild, but the occurrence browser and the player stay the same.
 */
#include "Bible/Widgets/Study/BibleWordStudySection.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Presentation/BibleOccurrenceBrowser.h"
#include "Bible/Presentation/BibleStudyPresentation.h"
#include "Bible/Widgets/BibleOriginalTextLayout.h"
#include "Bible/Widgets/Components/BibleContentLevelBadge.h"
#include "Bible/Widgets/Components/BibleInkIconButton.h"
#include "Bible/Widgets/Components/BibleLinkButton.h"
#include "Bible/Widgets/Components/BiblePanel.h"
#include "Bible/Widgets/Popovers/BibleMorphologyPopover.h"
#include "Bible/Widgets/Popovers/BibleOccurrencePopover.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Widgets/Sidebar/BibleSpeechButton.h"
#include "Bible/Widgets/Study/BibleDictionaryPanel.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AnchoredPopover.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;
namespace Study = BibleStudyPresentation;

BibleWordStudySection::BibleWordStudySection(BibleWorkspacePage& page,
                                             BibleOriginalSpeechPlayer& player, QWidget* parent)
    : QWidget(parent), m_model(page.model()), m_occurrences(new BibleOccurrenceBrowser(page, this)),
      m_player(player), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
}

BibleWordStudySection::~BibleWordStudySection()
{
    DesignSystem::deleteBeforeOwner(m_popover, this);
}

void BibleWordStudySection::refresh(const QHash<QString, QString>& contextGlosses)
{
    const auto& study = m_model.wordStudy();
    // The model may still hold the study of an earlier word after the choice has moved on; it is
    // shown only when its token is the selected one.
    const bool shows = study && m_model.selectedTokenID() == study->token.id;
    QString key;
    if (shows) {
        const BibleKit::BibleTokenGlosses glosses = m_model.glosses(study->token);
        // For example "t5|12|2/1|light|3": the token, 12 occurrences, 2 Portuguese and 1 English
        // glosses, the context gloss and 3 lexical entries. The lists count by size, so glosses or
        // entries that arrive later change the key and the section is redrawn.
        key = study->token.id + u'|' + QString::number(study->occurrenceCount) + u'|' +
              QString::number(glosses.portuguese.size()) + u'/' +
              QString::number(glosses.english.size()) + u'|' +
              contextGlosses.value(study->token.id) + u'|' +
              QString::number(m_model.academicLexicalEntries().size());
    } else if (m_model.isWordStudyLoading()) {
        key = QStringLiteral("loading");
    }
    // An unchanged key keeps the present widgets, and with them a text selection. An empty layout
    // always passes, as on the first call.
    if (key == m_shownKey && !m_layout->isEmpty())
        return;
    m_shownKey = key;
    // The popovers belong to the word they were opened for.
    if (m_popover && (!shows || m_occurrences->study().token.id != study->token.id))
        m_popover->close();
    BibleSidebarLabels::clear(*m_layout);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_layout);
    m_rowValues.clear();
    // The widgets these pointed to went with the old layout. They stay null while the section is
    // loading or empty.
    m_dictionary = nullptr;
    m_grammarButton = nullptr;
    m_occurrenceButton = nullptr;
    setVisible(!key.isEmpty());
    if (!shows) {
        if (m_model.isWordStudyLoading())
            m_layout->addWidget(
                BibleSidebarLabels::loadingLine(QStringLiteral("Carregando a palavra...")));
        return;
    }
    const BibleKit::OriginalToken& token = study->token;
    const BibleKit::BibleTokenGlosses glosses = m_model.glosses(token);

    auto* headerRow = new QWidget;
    auto* header = new QHBoxLayout(headerRow);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    header->addWidget(new BrandSectionLabel(QStringLiteral("Estudo da palavra")));
    header->addWidget(new BibleContentLevelBadge(BibleStudyContentLevel::analysis));
    header->addStretch(1);
    m_layout->addWidget(headerRow);

    auto* panel = new BiblePanel;
    auto* wordHeader = new QHBoxLayout;
    wordHeader->setSpacing(14);
    const bool isHebrew = token.languageCode == u"hbo";
    QFont face = BibleOriginalTextLayout::surfaceFont(isHebrew);
    // Hebrew is set 15% larger than other scripts: from a title size of 26, it gets 30 pixels
    // (29.9 rounded) and the others 26.
    face.setPixelSize(qRound(textStyleSize(TextStyle::largeTitle) * (isHebrew ? 1.15 : 1.0)));
    face.setWeight(QFont::DemiBold);
    auto* surface = new TintedLabel(BibleReaderPresentation::displaySurface(token), face,
                                    SystemColor::primaryLabel());
    surface->setTextInteractionFlags(Qt::TextSelectableByMouse);
    wordHeader->addWidget(surface);
    auto* forms = new QVBoxLayout;
    forms->setSpacing(3);
    if (BibleReaderPresentation::hasTransliteration(token))
        forms->addWidget(BibleSidebarLabels::label(*token.transliteration, TextStyle::title3,
                                                   QFont::Normal, SystemColor::secondaryLabel()));
    forms->addWidget(BibleSidebarLabels::label(Study::dictionaryFormLine(token), TextStyle::caption,
                                               QFont::Normal, SystemColor::secondaryLabel()));
    wordHeader->addLayout(forms);
    wordHeader->addStretch(1);
    wordHeader->addWidget(
        BibleSpeechButton::make(m_player, {token},
                                QStringLiteral("Ouvir pronúncia aproximada de ") +
                                    BibleReaderPresentation::displaySurface(token)));
    panel->contentLayout()->addLayout(wordHeader);

    auto* grid = new QWidget;
    auto* cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setHorizontalSpacing(12);
    cells->setVerticalSpacing(8);
    cells->setColumnStretch(1, 1);
    const QString portuguese = Study::portugueseStudyLine(token, glosses.portuguese);
    addRow(grid, 0, QStringLiteral("Em português"), portuguese, glosses.portuguese.isEmpty());
    // Looked up with constFind() so that a word without a context gloss is passed on as no value,
    // which an empty string would not tell apart.
    const auto context = contextGlosses.constFind(token.id);
    const QString english = Study::englishSummary(
        context != contextGlosses.cend() ? std::optional(*context) : std::nullopt, glosses.english);
    // A lone dash counts as a missing value, so addRow() draws it paler. The Strong number row
    // uses the same test.
    addRow(grid, 1, QStringLiteral("Em inglês"), english, english == u"—");
    QWidget* grammar = addRow(grid, 2, QStringLiteral("Gramática"), Study::grammarSummary(token),
                              !token.morphology);
    DesignSystem::AppIconButtonOptions infoOptions = BibleInkIconButton::options();
    // As tall as the row's line, so the summary stays level with its caption.
    infoOptions.hitTarget = 20;
    auto* info = BibleInkIconButton::make(QStringLiteral("Entender a gramática desta palavra"),
                                          QStringLiteral("info.circle"), QString(), infoOptions);
    // The morphology is copied into the handler: the click comes long after this call, when
    // `token`, a reference into the model's study, may no longer be valid.
    connect(info, &QAbstractButton::clicked, this, [this, info, morphology = token.morphology] {
        DesignSystem::AnchoredPopover::replace(m_popover, new BibleMorphologyPopover(morphology),
                                               QStringLiteral("Morfologia"), info, this);
    });
    // Just after the summary: it grows no wider than its one line, and wraps when narrower.
    auto* grammarLine = static_cast<QHBoxLayout*>(grammar->layout());
    // addRow() puts the value label first in the cell's layout, which is why item 0 is the
    // summary.
    QWidget* summary = grammarLine->itemAt(0)->widget();
    // The label would otherwise stretch over the whole cell and push the button to the far edge. A
    // summary 180 pixels wide is capped at 182, the 2 being slack so that rounding doesn't wrap
    // its last word.
    summary->setMaximumWidth(
        summary->fontMetrics().horizontalAdvance(Study::grammarSummary(token)) + 2);
    grammarLine->addWidget(info, 0, Qt::AlignVCenter);
    grammarLine->addStretch(0);
    m_grammarButton = info;
    const QString strong = Study::strongNumber(token);
    addRow(grid, 3, QStringLiteral("Número Strong"), strong, strong == u"—",
           QStringLiteral("Número de referência usado em concordâncias e dicionários bíblicos"));
    const QString occurrences = Study::occurrenceLabel(study->occurrenceCount);
    QWidget* inBible = addRow(grid, 4, QStringLiteral("Na Bíblia"), occurrences, false);
    BibleSidebarButton* open = BibleLinkButton::make(
        occurrences, QString(), QStringLiteral("Mostra onde esta palavra aparece na Bíblia"));
    // The handler keeps its own copy of the study, since the model may have replaced or dropped
    // its own by the time of the click. A popover still open is closed before the new one takes
    // its place.
    connect(open, &QAbstractButton::clicked, this, [this, open, study = *study] {
        if (m_popover)
            m_popover->close();
        m_popover = BibleOccurrencePopover::show(*m_occurrences, study, open, this);
    });
    // The button stands for the row's text.
    QLayoutItem* text = inBible->layout()->takeAt(0);
    // takeAt() only removes the item from the layout. The label would remain a visible child of
    // the cell, and neither it nor the item would be freed by the layout any more.
    delete text->widget();
    delete text;
    // Put in first place, where the label was. The row's recorded value is left as addRow() stored
    // it.
    static_cast<QHBoxLayout*>(inBible->layout())->insertWidget(0, open);
    m_occurrenceButton = open;
    panel->contentLayout()->addWidget(grid);
    m_dictionary =
        new BibleDictionaryPanel(m_model.academicLexicalEntries(), study->lexiconEntries);
    panel->contentLayout()->addWidget(m_dictionary);
    m_layout->addWidget(panel);
}

// Adds a caption and its value to the grid and returns the value's cell, so the caller can place
// controls after the text. Callers rely on the cell having a QHBoxLayout with the text as item 0,
// and `grid` must already have a QGridLayout, since the cast isn't checked.
QWidget* BibleWordStudySection::addRow(QWidget* grid, int row, const QString& label,
                                       const QString& value, bool isMissing, const QString& help)
{
    auto* cells = static_cast<QGridLayout*>(grid->layout());
    auto* caption = BibleSidebarLabels::label(label, TextStyle::callout, QFont::Normal,
                                              SystemColor::secondaryLabel());
    caption->setFixedWidth(112);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cells->addWidget(caption, row, 0, Qt::AlignTop);
    auto* text = new TintedLabel(value, textFont(TextStyle::callout),
                                 isMissing ? SystemColor::primaryLabel().withOpacity(0.7)
                                           : SystemColor::primaryLabel());
    text->setWordWrap(true);
    if (label != u"Número Strong")
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (!help.isEmpty())
        text->setToolTip(help);
    // The caption is joined to the value, as in "Número Strong: —", so the value makes sense when
    // a screen reader reaches it alone.
    text->setAccessibleName(label + QStringLiteral(": ") + value);
    // The value and the row's own controls after it.
    auto* cell = new QWidget;
    auto* line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(5);
    line->addWidget(text, 1);
    cells->addWidget(cell, row, 1);
    // The caption is the key, so captions have to differ within one study: a repeated one would
    // overwrite the earlier value.
    m_rowValues.insert(label, value);
    return cell;
}

QString BibleWordStudySection::rowValue(const QString& label) const
{
    // Answers from the recorded values, not the widgets, so "Na Bíblia" still has its text
    // although a button replaced its label. An unknown caption, or a section with no word shown,
    // gives an empty string.
    return m_rowValues.value(label);
}

DesignSystem::AnchoredPopover* BibleWordStudySection::openPopover() const
{
    return m_popover;
}

#include "moc_BibleWordStudySection.cpp"
