/*
 * Builds one finished exchange: the question in a bubble on the right, then the answer's panel
 * with its text, cited sources, limitations and the evidence consulted. Everything is laid out
 * once in the constructor from the turn it is given, and there is no update path, so a changed
 * turn needs a new view. The only ways out are the citation chips, which call the opener with
 * their verse.
 */
#include "Bible/Widgets/Conversation/BibleVelmoTurnView.h"

#include "Bible/Presentation/BibleVelmoConversationPresentation.h"
#include "Bible/Widgets/Components/BibleContentLevelBadge.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Components/BibleEvidenceCard.h"
#include "Bible/Widgets/Components/BiblePanel.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Conversation/BibleSymbolLine.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;
namespace Conversation = BibleVelmoConversationPresentation;

namespace {

// The question: a rounded rectangle tinted with the accent.
class QuestionBubble final : public QWidget {
public:
    // The question is also the accessible name of the bubble, so it is announced as a whole. The
    // inner margin of 12 equals the corner radius, which keeps the text clear of the rounded
    // corners.
    explicit QuestionBubble(const QString& question)
    {
        auto* inside = new QVBoxLayout(this);
        inside->setContentsMargins(12, 12, 12, 12);
        auto* text = BibleWrappedText::label(question, TextStyle::callout, QFont::Medium);
        BibleWrappedText::makeSelectable(text);
        inside->addWidget(text);
        setAccessibleName(question);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The colour is resolved at each paint rather than stored, so it can follow a change of
        // appearance.
        fillRounded(painter, QRectF(rect()), 12,
                    BrandColor::ink().withOpacity(0.12).resolve(this));
    }
};

} // namespace

BibleVelmoTurnView::BibleVelmoTurnView(const BibleVelmoTurn& turn, OpenReference open,
                                       QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* bubbleRow = new QHBoxLayout;
    // The fixed gap and the stretch push the bubble to the right and keep at least 80 free on its
    // left: in a column 600 wide it can take 520 at most.
    bubbleRow->addSpacing(80);
    bubbleRow->addStretch(1);
    bubbleRow->addWidget(new QuestionBubble(turn.question), 0, Qt::AlignRight);
    column->addLayout(bubbleRow);

    const BibleVelmoAnalysis& analysis = turn.analysis;
    auto* answer = new BiblePanel;
    answer->setAccessibleName(QStringLiteral("Resposta do Velmo"));
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(BibleSymbolLine::make(QStringLiteral("sparkles.rectangle.stack"),
                                            QStringLiteral("Velmo"), TextStyle::headline,
                                            QFont::DemiBold, SystemColor::primaryLabel(),
                                            false));
    header->addWidget(new BibleContentLevelBadge(BibleStudyContentLevel::interpretation));
    header->addStretch(1);
    // Only the time is shown, converted to the local zone first: an answer stored at 15:00 UTC
    // reads 12:00 at UTC-3. The system locale picks the short form, so 12-hour and 24-hour clocks
    // are respected.
    header->addWidget(BibleSidebarLabels::label(
        QLocale::system().toString(turn.createdAt.toLocalTime().time(), QLocale::ShortFormat),
        TextStyle::caption2, QFont::Normal, SystemColor::secondaryLabel()));
    answer->contentLayout()->addLayout(header);
    auto* text = BibleWrappedText::label(analysis.text, TextStyle::callout);
    // Without this, QLabel guesses the format and could read an answer containing tags as rich
    // text; this way its characters appear as they are.
    text->setTextFormat(Qt::PlainText);
    BibleWrappedText::makeSelectable(text);
    answer->addWidget(text);

    // An answer without citations gets neither the heading nor an empty row of chips.
    if (!analysis.citations.isEmpty()) {
        answer->addWidget(new BrandSectionLabel(QStringLiteral("Fontes citadas na resposta")));
        auto* chips = new QWidget;
        auto* flow = new FlowLayout(6, chips);
        for (const BibleVelmoCitation& citation : analysis.citations) {
            // A citation without a verse still gets a chip, so the source stays listed, but it is
            // disabled and given the reason.
            auto* chip =
                new AppActionButton(Conversation::citationTitle(citation),
                                    {.isEnabled = citation.reference.has_value(),
                                     .controlSize = ControlSize::small,
                                     .disabledReason = Conversation::citationWithoutVerseReason});
            chip->setFont(BibleSidebarLabels::monospacedCaption(TextStyle::caption2, QFont::Normal));
            chip->setToolTip(Conversation::citationTooltip(citation));
            // The opener and the verse are captured by value, because the click comes long after
            // the constructor's arguments are gone. The chip is its own context object, so the
            // connection ends with it.
            if (citation.reference)
                QObject::connect(chip, &QAbstractButton::clicked, chip,
                                 [open, reference = *citation.reference] { open(reference); });
            flow->addWidget(chip);
            m_chips << chip;
        }
        answer->addWidget(chips);
    }
    if (!analysis.limitations.isEmpty()) {
        auto* limits = new QVBoxLayout;
        limits->setSpacing(4);
        limits->addWidget(BibleSymbolLine::make(QStringLiteral("exclamationmark.triangle.fill"),
                                                QStringLiteral("O que a resposta não cobre"),
                                                TextStyle::caption, QFont::DemiBold,
                                                SystemColor::primaryLabel()));
        for (const QString& limitation : analysis.limitations)
            limits->addWidget(BibleWrappedText::note(QStringLiteral("• ") + limitation));
        answer->contentLayout()->addLayout(limits);
    }

    auto* evidence = new QWidget;
    auto* cards = new QVBoxLayout(evidence);
    cards->setContentsMargins(0, 8, 0, 0);
    cards->setSpacing(8);
    // Cards are numbered from 1 in the order of the evidence, so three items give 1, 2 and 3,
    // matching the count passed to the title below.
    for (qsizetype index = 0; index < turn.context.evidence.size(); ++index)
        cards->addWidget(new BibleEvidenceCard(turn.context.evidence[index], int(index) + 1));
    const QString sourcesTitle = Conversation::consultedSourcesTitle(turn.context.evidence.size());
    // Made even when there is no evidence; the title then receives a count of zero and the content
    // has no cards. It starts collapsed, so a rebuild of the conversation closes it again.
    m_sources = new BibleDisclosure(
        sourcesTitle,
        BibleSidebarLabels::label(sourcesTitle, TextStyle::caption, QFont::Normal,
                                  SystemColor::primaryLabel()),
        evidence);
    m_sources->setExpanded(false);
    answer->addWidget(m_sources);
    // The symbol and the wording depend on the same flag and must change together. It describes
    // how this answer was made, not whether the model is available now.
    answer->addWidget(BibleSymbolLine::make(
        analysis.generatedOnDevice ? QStringLiteral("cpu") : QStringLiteral("checkmark.shield"),
        Conversation::provenanceText(analysis.generatedOnDevice), TextStyle::caption2,
        QFont::Normal, SystemColor::secondaryLabel()));
    column->addWidget(answer);
}
