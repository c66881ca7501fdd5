/*
 * Shows the original-language words behind the selected verses, one block for each run of verses,
 * followed by a few witness notes. refresh() compares a key of the model's state with the one last
 * drawn and, if they differ, clears the layout and builds everything again through runBlock(). The
 * code connects to no signal of the model, so refresh() has to be called after the model changes.
 * Choosing a word changes the key as well, which is why refresh() carries the keyboard focus over
 * to the new buttons.
 */
#include "Bible/Widgets/Sidebar/BibleSidebarOriginals.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Widgets/Components/BibleInkIconButton.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Widgets/Sidebar/BibleSpeechButton.h"
#include "DesignSystem/Controls/AnchoredPopover.h"
#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/BrandAccent.h"

#include <BibleKit/Study/BibleSelectionStudy.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Presentation = BibleStudySidebarPresentation;
using DesignSystem::TextStyle;

// The model and the player are kept by reference and must outlive this widget. The select callback
// is stored because every rebuild passes it to new token lines.
BibleSidebarOriginals::BibleSidebarOriginals(BibleFeatureModel& model,
                                             BibleOriginalSpeechPlayer& player,
                                             BibleSidebarTokenLine::Select select, QWidget* parent)
    : QWidget(parent), m_model(model), m_player(player), m_select(std::move(select))
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(10);
    refresh();
}

BibleSidebarOriginals::~BibleSidebarOriginals()
{
    DesignSystem::deleteBeforeOwner(m_info, this);
}

// Lists the selected verses, their tokens, the witnesses, the loading state and the chosen word.
// With nothing selected or loading the key is "0|", which differs from the initial empty
// m_shownKey, so the constructor's refresh() always draws.
QString BibleSidebarOriginals::shownKey() const
{
    QStringList parts;
    for (const auto& reference : m_model.selectedReferences())
        parts << reference.stableID();
    for (const auto& token : m_model.selectedOriginalTokens())
        parts << token.id;
    for (const auto& witness : m_model.witnesses())
        parts << witness.id;
    parts << QString::number(m_model.isEvidenceLoading())
          << m_model.selectedTokenID().value_or(QString());
    return parts.join(u'|');
}

void BibleSidebarOriginals::refresh()
{
    const QString key = shownKey();
    if (key == m_shownKey)
        return;
    m_shownKey = key;
    // The token id has to be read before the clearing below deletes the button that carries it. A
    // widget without that property gives an empty string, and then no focus is moved.
    const QWidget* focused = focusWidget();
    const QString focusedToken = focused ? focused->property("tokenID").toString() : QString();
    // These are bare pointers to widgets that the next call deletes, so the list is emptied first
    // and wordButton() can't meet a dead line.
    m_lines.clear();
    BibleSidebarLabels::clear(*m_layout);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_layout);
    if (m_model.isEvidenceLoading())
        m_layout->addWidget(
            BibleSidebarLabels::loadingLine(QStringLiteral("Carregando evidências...")));
    // While evidence is loading, the passages are listed even without tokens, so the hint to
    // select another verse doesn't flash up before the answer is known.
    if (!m_model.selectedOriginalTokens().isEmpty() || m_model.isEvidenceLoading()) {
        for (const auto& range :
             BibleKit::BibleSelectionStudy::ranges(m_model.selectedReferences()))
            m_layout->addWidget(runBlock(range));
    } else {
        m_layout->addWidget(BibleWrappedText::note(
            QStringLiteral("Selecione um versículo com texto original disponível.")));
    }
    const QList<BibleKit::TextualWitness>& witnesses = m_model.witnesses();
    // Shows the first three at most: of five witnesses, indexes 0 to 2; of two, both.
    for (qsizetype index = 0; index < std::min<qsizetype>(3, witnesses.size()); ++index) {
        const BibleKit::TextualWitness& witness = witnesses[index];
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addWidget(new DesignSystem::SymbolLabel(QStringLiteral("text.quote"),
                                                     DesignSystem::SystemColor::secondaryLabel(),
                                                     12),
                       0, Qt::AlignTop);
        // A witness without a note of its own is shown by its label.
        row->addWidget(BibleWrappedText::note(witness.note.value_or(witness.label)), 1);
        m_layout->addWidget(line);
    }
    // The word may have left the selection, in which case there is no new button and the focus
    // stays where it is.
    if (!focusedToken.isEmpty())
        if (BibleSidebarButton* button = wordButton(focusedToken))
            button->setFocus(Qt::OtherFocusReason);
}

// Takes the run's words from the whole chapter's tokens, in the order orderedValues() gives. The
// language line reads the first token, so it is skipped for an empty run.
QWidget* BibleSidebarOriginals::runBlock(const BibleKit::BibleSelectionRange& range)
{
    const QList<BibleKit::OriginalToken> tokens =
        BibleKit::BibleSelectionStudy::orderedValues(range, m_model.chapterOriginalTokens());
    auto* block = new QWidget;
    auto* stack = new QVBoxLayout(block);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(5);
    if (!tokens.isEmpty()) {
        auto* language = new DesignSystem::TintedLabel(
            Presentation::originalLanguageLabel(tokens.first().languageCode).toUpper(),
            BibleSidebarLabels::monospacedCaption(TextStyle::caption2, QFont::Bold),
            DesignSystem::BrandAccent::text());
        stack->addWidget(language);
    }
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    const QString label = Presentation::rangeLabel(m_model.books(), range);
    auto* reference = new DesignSystem::TintedLabel(
        label, BibleSidebarLabels::monospacedCaption(TextStyle::caption, QFont::DemiBold),
        DesignSystem::SystemColor::primaryLabel());
    header->addWidget(reference);
    header->addWidget(BibleSpeechButton::make(
        m_player, tokens, QStringLiteral("Ouvir pronúncia aproximada de ") + label));
    auto* info =
        BibleInkIconButton::make(QStringLiteral("Sobre a pronúncia"),
                                 QStringLiteral("questionmark.circle"), pronunciationInfoLabel);
    connect(info, &QAbstractButton::clicked, this, [this, info] { showPronunciationInfo(info); });
    header->addWidget(info);
    header->addStretch(1);
    stack->addLayout(header);
    // A run without tokens keeps its reference and buttons but adds nothing to m_lines, which
    // holds only lines that have words.
    if (tokens.isEmpty()) {
        stack->addWidget(BibleSidebarLabels::label(QStringLiteral("Original não disponível"),
                                                   TextStyle::caption2, QFont::Normal,
                                                   DesignSystem::SystemColor::tertiaryLabel()));
        return block;
    }
    // The chosen word is passed in when the line is made, so showing another choice takes a new
    // line; that is why the key includes it.
    auto* line = new BibleSidebarTokenLine(tokens, m_model.selectedTokenID(), m_select);
    m_lines.append(line);
    stack->addWidget(line);
    return block;
}

// Searches the lines in the order drawn and returns null when the word is not on show.
BibleSidebarButton* BibleSidebarOriginals::wordButton(const QString& tokenID) const
{
    for (const BibleSidebarTokenLine* line : m_lines)
        if (BibleSidebarButton* button = line->button(tokenID))
            return button;
    return nullptr;
}

QWidget* BibleSidebarOriginals::pronunciationInfoContent()
{
    auto* content = new QWidget;
    // With margins of 16 on both sides, the wrapped paragraphs get a width of 288.
    content->setFixedWidth(320);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(16, 16, 16, 16);
    stack->setSpacing(10);
    stack->addWidget(BibleSidebarLabels::label(QStringLiteral("Sobre esta pronúncia"),
                                               TextStyle::headline, QFont::DemiBold));
    stack->addWidget(BibleWrappedText::label(
        QStringLiteral(
            "O áudio é sintetizado pelas vozes modernas disponíveis no sistema: grego moderno (el-GR) para o grego koiné e hebraico israelense moderno (he-IL) para o hebraico bíblico."),
        TextStyle::callout, QFont::Normal, DesignSystem::SystemColor::primaryLabel()));
    stack->addWidget(BibleWrappedText::label(
        QStringLiteral(
            "Ele serve como aproximação de leitura. Não é uma reconstrução histórica exata da pronúncia usada no período bíblico."),
        TextStyle::callout, QFont::Normal, DesignSystem::SystemColor::secondaryLabel()));
    return content;
}

void BibleSidebarOriginals::showPronunciationInfo(QWidget* anchor)
{
    // All the blocks share this one popover, so a press on any of their question marks closes it
    // if it is open.
    if (m_info) {
        m_info->close();
        return;
    }
    m_info = new DesignSystem::AnchoredPopover(pronunciationInfoContent(),
                                               QStringLiteral("Sobre esta pronúncia"), this);
    m_info->showBeside(anchor);
}

#include "moc_BibleSidebarOriginals.cpp"
