/*
 * Builds the whole dictionary panel in the constructor from two lists: the academic entries, with
 * duplicates removed, followed by the lexicon entries. Both pass through addItem(), which adds a
 * label line, a summary and, when there is more to read, a collapsed disclosure. addItem() also
 * records each label in m_itemLabels, and that list tells it whether a divider is due.
 */
#include "Bible/Widgets/Study/BibleDictionaryPanel.h"

#include "Bible/Presentation/BibleAcademicPresentation.h"
#include "Bible/Presentation/BibleSourcePresentation.h"
#include "Bible/Presentation/BibleStudyPresentation.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Components/BiblePanel.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Layout/TightColumn.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

TintedLabel* paragraphs(const QString& text, const AdaptiveColor& colour)
{
    auto* label = new TintedLabel(text, textFont(TextStyle::callout), colour);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

BibleDictionaryPanel::BibleDictionaryPanel(
    const QList<BibleKit::BibleAcademicEntry>& academicEntries,
    const QList<BibleKit::LexiconEntry>& lexiconEntries, QWidget* parent)
    : QWidget(parent)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* panel = new BiblePanel;
    frame->addWidget(panel);
    auto* headerRow = new QWidget;
    auto* header = new QHBoxLayout(headerRow);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(BibleSidebarLabels::label(QStringLiteral("Dicionário"), TextStyle::headline));
    header->addStretch(1);
    header->addWidget(BibleSidebarLabels::label(
        QStringLiteral("Sentidos possíveis em toda a Bíblia, não só aqui"), TextStyle::caption,
        QFont::Normal, SystemColor::secondaryLabel()));
    panel->contentLayout()->addWidget(headerRow);

    // Duplicates are removed from the academic entries alone; the lexicon entries are shown as
    // passed in.
    const QList<BibleKit::BibleAcademicEntry> academic =
        BibleAcademicPresentation::deduplicated(academicEntries);
    // The note appears when both lists are empty. Both loops below then run zero times, so it
    // stands alone under the header.
    if (academic.isEmpty() && lexiconEntries.isEmpty())
        panel->contentLayout()->addWidget(BibleWrappedText::note(
            BibleStudyPresentation::noDictionaryEntryText, TextStyle::callout));
    for (const BibleKit::BibleAcademicEntry& entry : academic)
        addItem(*panel, BibleSourcePresentation::shortName(entry.provenance.datasetID),
                entry.languageCode, entry.content);
    // These entries are labelled as English with a fixed code, while the academic ones above carry
    // their own.
    for (const BibleKit::LexiconEntry& entry : lexiconEntries)
        addItem(*panel, BibleSourcePresentation::shortName(entry.provenance.datasetID),
                QStringLiteral("en"), entry.definition);
}

// Appends one entry to the end of the panel, so the order of calls is the order on screen and in
// itemLabels().
void BibleDictionaryPanel::addItem(BiblePanel& panel, const QString& source,
                                   const QString& languageCode, const QString& text)
{
    // The list of labels doubles as the test for an earlier item, so this check must come before
    // the new label is appended. It spans both loops: two academic entries and one lexicon entry
    // get two dividers, one of them where the lists meet.
    if (!m_itemLabels.isEmpty())
        panel.contentLayout()->addWidget(new Divider);
    auto* item = new QWidget;
    QVBoxLayout* stack = tightColumn(item, 5);
    const QString label = source + QStringLiteral(" · ") +
                          BibleStudyPresentation::dictionaryLanguageLabel(languageCode);
    m_itemLabels << label;
    // The brand's dawn blue reads below 4.5:1 at caption size: the line takes the secondary
    // text colour.
    stack->addWidget(
        BibleSidebarLabels::label(label, TextStyle::caption, QFont::DemiBold, SystemColor::secondaryLabel()));
    // The entry's text is split here into a summary, shown at once, and details, which may be
    // empty.
    const BibleStudyPresentation::LexicalSections sections =
        BibleStudyPresentation::lexicalSections(text);
    stack->addWidget(paragraphs(sections.summary, SystemColor::primaryLabel()));
    // Without details no disclosure is added, so the reader is not offered a control that opens
    // onto nothing.
    if (!sections.details.isEmpty()) {
        auto* details = paragraphs(sections.details, SystemColor::secondaryLabel());
        details->setContentsMargins(0, 4, 0, 0);
        const QString title = QStringLiteral("Ler verbete completo");
        stack->addWidget(new BibleDisclosure(
            title, BibleSidebarLabels::label(title, TextStyle::caption, QFont::DemiBold), details));
    }
    panel.contentLayout()->addWidget(item);
}

#include "moc_BibleDictionaryPanel.cpp"
