/*
 * Shows the material about the studied verse in three stacked holders that are built once and
 * hidden until there is something for them. On refresh() the model's entries, witnesses and cross
 * references are sorted into sections, and a key made of ids decides whether the notes and
 * witnesses are built anew. The related passages work differently: their panel lives as long as
 * the column and is refreshed in place. A chip chosen there goes through the page, which opens the
 * passage in the workspace.
 */
#include "Bible/Widgets/Study/BibleStudyPassageColumn.h"

#include "Bible/Presentation/BibleStudyPassagePresentation.h"
#include "Bible/Widgets/Components/BiblePanel.h"
#include "Bible/Widgets/Sidebar/BibleCrossReferencesPanel.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Widgets/Study/BibleAcademicGroupPanel.h"
#include "Bible/Widgets/Study/BibleWitnessesPanel.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Layout/TightColumn.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include <QVBoxLayout>

namespace Passage = BibleStudyPassagePresentation;

namespace {

QWidget* passageNotes(const QList<BibleAcademicGroup>& groups)
{
    auto* section = new QWidget;
    QVBoxLayout* stack = DesignSystem::tightColumn(section, 10);
    stack->addWidget(new DesignSystem::BrandSectionLabel(Passage::passageNotesTitle));
    for (const BibleAcademicGroup& group : groups)
        stack->addWidget(new BibleAcademicGroupPanel(group));
    return section;
}

// Puts `content` alone in `holder`, which is shown only with something in it.
void hold(QWidget& holder, QWidget* content)
{
    // The old content goes first, so the holder never has two at once. A null `content` leaves it
    // empty and hidden.
    BibleSidebarLabels::clear(*holder.layout());
    const DesignSystem::ShowsLaidOutChildren showsAdded(*holder.layout());
    if (content)
        holder.layout()->addWidget(content);
    holder.setVisible(content != nullptr);
}

} // namespace

BibleStudyPassageColumn::BibleStudyPassageColumn(BibleWorkspacePage& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_notes(new QWidget), m_witnesses(new QWidget),
      m_related(new QWidget)
{
    QVBoxLayout* column = DesignSystem::tightColumn(this, 20);
    for (QWidget* section : {m_notes, m_witnesses, m_related}) {
        DesignSystem::tightColumn(section, 10);
        column->addWidget(section);
        section->hide();
    }
    m_related->layout()->addWidget(
        new DesignSystem::BrandSectionLabel(Passage::relatedPassagesTitle));
    auto* panel = new BiblePanel;
    m_crossReferences =
        new BibleCrossReferencesPanel(page.model(), [this](const BibleKit::BibleReference& target) {
            m_page.openInWorkspace(target);
        });
    panel->addWidget(m_crossReferences);
    m_related->layout()->addWidget(panel);
    // The column itself starts hidden too, and appears at the first refresh() that finds a section
    // to show.
    hide();
}

void BibleStudyPassageColumn::refresh()
{
    const BibleFeatureModel& model = m_page.model();
    const BibleStudyPassageSections sections =
        Passage::sections(model.academicEntries(), model.witnesses(), model.crossReferences());
    QStringList parts;
    for (const BibleKit::BibleAcademicEntry& entry : model.academicEntries())
        parts << entry.id;
    // The bar keeps the two lists apart: entries a, b with witness c give "a b | c", and entry a
    // with witnesses b, c gives "a | b c". Without data the key is "|", which still differs from
    // the empty starting key, so the first refresh passes through.
    parts << QStringLiteral("|");
    for (const BibleKit::TextualWitness& witness : model.witnesses())
        parts << witness.id;
    if (const QString key = parts.join(u' '); key != m_shownKey) {
        m_shownKey = key;
        hold(*m_notes,
             sections.showsPassageNotes() ? passageNotes(sections.passageGroups) : nullptr);
        hold(*m_witnesses,
             sections.showsWitnesses() ? new BibleWitnessesPanel(sections.witnesses) : nullptr);
    }
    // Outside the key check, because the key holds nothing about the cross references.
    if (sections.showsRelatedPassages)
        m_crossReferences->refresh();
    m_related->setVisible(sections.showsRelatedPassages);
    setVisible(sections.showsPassageNotes() || sections.showsWitnesses() ||
               sections.showsRelatedPassages);
}
