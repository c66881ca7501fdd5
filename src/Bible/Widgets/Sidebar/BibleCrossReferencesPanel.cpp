/*
 * Lists the passages linked to the selected verse as clickable chips, with notes on what they are
 * and a footer for their source. refresh does all the drawing: it reads the model, compares a key
 * of what it would show with the last one, and on a difference clears the layout and fills it
 * again. The constructor calls it once, and later changes in the model appear only when it runs
 * again. A click goes to the opener given at construction or, without one, to the model.
 */
#include "Bible/Widgets/Sidebar/BibleCrossReferencesPanel.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Presentation/BibleSourcePresentation.h"
#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Widgets/Components/BibleSourceFooter.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace Presentation = BibleStudySidebarPresentation;
using DesignSystem::TextStyle;

namespace {

// A bordered chip: the passage and its votes.
class PassageChip final : public BibleSidebarButton {
public:
    PassageChip() { setContentsMargins(0, 0, 0, 0); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        // The fill goes first, so that the outline drawn inside the same bounds stays visible on
        // top of it.
        DesignSystem::fillRounded(painter, bounds, 6,
                                  DesignSystem::SystemColor::controlBackground().resolve(this));
        DesignSystem::strokeInside(painter, bounds, 6,
                                   DesignSystem::SystemColor::controlOutline().resolve(this), 1);
        // Ended by hand because the base class paints next on the same widget, and two painters
        // may not be active on it together.
        painter.end();
        BibleSidebarButton::paintEvent(event);
    }
};

} // namespace

BibleCrossReferencesPanel::BibleCrossReferencesPanel(BibleFeatureModel& model, Opener opens,
                                                     QWidget* parent)
    : QWidget(parent), m_model(model), m_opens(std::move(opens))
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(10);
    refresh();
}

// Cheap to call often, since an unchanged key returns before any widget is touched.
void BibleCrossReferencesPanel::refresh()
{
    QStringList parts;
    for (const auto& reference : m_model.crossReferences())
        parts << reference.id;
    if (const auto& selected = m_model.selectedReference())
        parts << selected->stableID();
    // While the verse's evidence is read (the study packs may still be opening), none found
    // yet is not none.
    const bool loading = m_model.isEvidenceLoading();
    if (loading)
        parts << QStringLiteral("loading");
    // For references a and b on verse v the key is a|b|v|loading while evidence is read and a|b|v
    // afterwards, so the end of loading alone causes a redraw, even when nothing was found.
    const QString key = parts.join(u'|');
    // With no references, no selected verse and nothing loading the key is empty and could match
    // one that was never set. The count check makes sure that an empty layout is still filled.
    if (key == m_shownKey && m_layout->count() > 0)
        return;
    m_shownKey = key;
    BibleSidebarLabels::clear(*m_layout);
    // Declared before the first widget is added and alive until the method returns, so it spans
    // both the early return for an empty list and the full path.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_layout);
    const QList<BibleKit::BibleCrossReference>& references = m_model.crossReferences();
    if (references.isEmpty())
        m_layout->addWidget(BibleWrappedText::note(
            loading ? QStringLiteral("Carregando passagens relacionadas…")
                    : QStringLiteral("Nenhuma passagem relacionada a este versículo.")));
    if (const auto& selected = m_model.selectedReference())
        m_layout->addWidget(new DesignSystem::TintedLabel(
            QStringLiteral("Ligadas a ") + Presentation::referenceLabel(m_model.books(), *selected),
            BibleSidebarLabels::monospacedCaption(TextStyle::caption2, QFont::DemiBold),
            DesignSystem::SystemColor::secondaryLabel()));
    m_layout->addWidget(BibleWrappedText::note(
        QStringLiteral(
            "Passagens sobre temas, palavras, pessoas ou fatos parecidos, sugeridas e votadas por leitores (") +
        BibleSourcePresentation::crossReferenceProjectName +
        QStringLiteral(
            "). Servem para comparar; não provam uma interpretação. O número ao lado é a quantidade de votos.")));
    // An empty list ends with the notes. Past this point there is at least one reference, which
    // the footer below needs for first().
    if (references.isEmpty())
        return;
    auto* chips = new QWidget;
    auto* flow = new DesignSystem::FlowLayout(7, chips);
    // The smaller of the limit and the list's size, so a short list is not read past its end.
    // References beyond the limit get no chip, though their ids are still part of the key.
    for (qsizetype index = 0;
         index < std::min(Presentation::shownCrossReferences, references.size()); ++index) {
        const BibleKit::BibleCrossReference& reference = references[index];
        auto* chip = new PassageChip;
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(8, 4, 8, 4);
        row->setSpacing(6);
        row->addWidget(new DesignSystem::TintedLabel(
            reference.targetLabel(),
            BibleSidebarLabels::monospacedCaption(TextStyle::caption, QFont::DemiBold),
            DesignSystem::SystemColor::primaryLabel()));
        // A count of 0 or below shows no number, but the accessible label and the tooltip still
        // receive it.
        if (reference.votes >= 1)
            row->addWidget(new DesignSystem::TintedLabel(
                QString::number(reference.votes),
                BibleSidebarLabels::monospacedCaption(TextStyle::caption2, QFont::Normal),
                DesignSystem::SystemColor::secondaryLabel()));
        // Lets clicks on the labels reach the chip. It has to follow the adding of both labels,
        // because findChildren sees only those already there.
        for (QWidget* child : chip->findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        chip->setAccessibility(Presentation::crossReferenceAccessibilityLabel(
                                   reference.targetLabel(), reference.votes),
                               QString(), QString());
        DesignSystem::delayedTooltip(chip, Presentation::votesTooltip(reference.votes));
        DesignSystem::pointerCursor(chip, true, false);
        // The target is copied, since the model's list may have changed by the time of a click.
        // Only the start of the linked passage is passed on.
        connect(chip, &QAbstractButton::clicked, this, [this, target = reference.targetStart] {
            // The opener is optional; an empty std::function would throw if called, so the model
            // navigates in its place.
            if (m_opens)
                m_opens(target);
            else
                m_model.navigatePreservingStudySelection(target);
        });
        flow->addWidget(chip);
    }
    m_layout->addWidget(chips);
    // The first reference's provenance stands for the whole list, so the source is given once
    // rather than on each chip.
    m_layout->addWidget(new BibleSourceFooter(references.first().provenance));
}

#include "moc_BibleCrossReferencesPanel.cpp"
