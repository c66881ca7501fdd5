/*
 * Shows a button that starts the analysis and, below it, a body redrawn from the model's state.
 * The click only calls the model; its progress and answer appear when refresh is called again and
 * finds that they changed. The body holds a progress line, an answer card or an explanatory note,
 * and the card's own button passes the answer to the note editor.
 */
#include "Bible/Widgets/Sidebar/BibleSidebarVelmo.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/StudyNotes/BibleNoteEditor.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using DesignSystem::TextStyle;

namespace {

// The answer's card: the assistant's glass, tinted with dawn.
class AnswerCard final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        // Two fills of the same rounded shape: the glass colour first, then dawn at 12% opacity
        // over it, so the order matters.
        DesignSystem::fillRounded(painter, bounds, 12,
                                  DesignSystem::BrandColor::velmoGlass().resolve(this));
        DesignSystem::fillRounded(painter, bounds, 12,
                                  DesignSystem::BrandColor::dawn().withOpacity(0.12).resolve(this));
    }
};

} // namespace

BibleSidebarVelmo::BibleSidebarVelmo(BibleFeatureModel& model, BibleNoteEditor& editor,
                                     QWidget* parent)
    : QWidget(parent), m_model(model), m_editor(editor)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    m_analyze = new DesignSystem::AppActionButton(
        QStringLiteral("Analisar estes versículos"),
        {.systemImage = QStringLiteral("sparkles.rectangle.stack")});
    connect(m_analyze, &QAbstractButton::clicked, this, [this] { m_model.analyzeSelection(); });
    stack->addWidget(m_analyze, 0, Qt::AlignLeft);
    m_body = new QVBoxLayout;
    m_body->setSpacing(10);
    stack->addLayout(m_body);
    // Fills the body at once, so the section is not blank before the owner's first refresh.
    refresh();
}

void BibleSidebarVelmo::refresh()
{
    const bool analyzing = m_model.isAnalyzingSelection();
    const auto& analysis = m_model.velmoAnalysis();
    // Sums up all that the body shows. An idle model without an answer gives "0|"; an idle one
    // with the answer "Abc" made on the device gives "0|Abc1". Anything new that the body shows
    // has to enter this key, or a change in it will not be drawn.
    const QString key =
        QString::number(analyzing) + u'|' +
        (analysis ? analysis->text + QString::number(analysis->generatedOnDevice) : QString());
    // The key has at least "0|" in it while m_shownKey starts empty, so the first call gets past
    // this check. Later calls with an unchanged state keep the widgets, and with them any text the
    // reader has selected.
    if (key == m_shownKey && m_body->count() > 0)
        return;
    m_shownKey = key;
    m_analyze->setAvailability(!analyzing, std::nullopt,
                               QStringLiteral("O Velmo já está analisando estes versículos"));
    BibleSidebarLabels::clear(*m_body);
    // Made after the old widgets are cleared and before the first one is added; it lives to the
    // end of the function and so spans all the additions.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_body);
    // Progress and answer are tested separately: if the model still holds an answer while it
    // analyses, the progress line stands above that card. The note at the end needs both to be
    // absent.
    if (analyzing)
        m_body->addWidget(BibleSidebarLabels::loadingLine(
            QStringLiteral("O Velmo está lendo as evidências locais...")));
    if (analysis) {
        auto* card = new AnswerCard;
        auto* content = new QVBoxLayout(card);
        content->setContentsMargins(12, 12, 12, 12);
        content->setSpacing(10);
        auto* text = BibleWrappedText::label(analysis->text, TextStyle::callout, QFont::Normal,
                                             DesignSystem::SystemColor::primaryLabel());
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        content->addWidget(text);
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(new DesignSystem::SymbolLabel(
            analysis->generatedOnDevice ? QStringLiteral("cpu")
                                        : QStringLiteral("checkmark.shield"),
            DesignSystem::SystemColor::secondaryLabel(), 11));
        row->addWidget(BibleSidebarLabels::label(
            analysis->generatedOnDevice ? QStringLiteral("IA no dispositivo")
                                        : QStringLiteral("Resumo verificável"),
            TextStyle::caption2, QFont::Normal, DesignSystem::SystemColor::secondaryLabel()));
        row->addStretch(1);
        auto* include =
            new DesignSystem::AppActionButton(QStringLiteral("Incluir análise nas notas"),
                                              {.controlSize = DesignSystem::ControlSize::small});
        // The text is copied into the handler, so the button includes the answer this card shows,
        // whatever the model holds by the time of the click.
        connect(include, &QAbstractButton::clicked, this,
                [this, answer = analysis->text] { m_editor.includeVelmoAnalysis(answer); });
        row->addWidget(include);
        content->addLayout(row);
        m_body->addWidget(card);
    } else if (!analyzing) {
        m_body->addWidget(BibleWrappedText::note(QStringLiteral(
            "O Velmo lê só os textos e as notas do app. Sem o modelo local do sistema, ele mostra as fontes sem inventar uma interpretação.")));
    }
}

#include "moc_BibleSidebarVelmo.cpp"
