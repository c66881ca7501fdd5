/*
 * Fills the panel once from a group: header, summary, entries parted by dividers, then the source
 * footer. Entry text goes through spacedText(), which wraps it in HTML to widen the line spacing.
 * Nothing is updated afterwards, so another group needs another panel.
 */
#include "Bible/Widgets/Study/BibleAcademicGroupPanel.h"

#include "Bible/Widgets/Components/BibleSourceFooter.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Study/BibleStudyPanelHeader.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Layout/TightColumn.h"

#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// Body text 3 px further apart than the font's own lines.
TintedLabel* spacedText(const QString& text)
{
    auto* label = BibleWrappedText::label(QString(), TextStyle::callout);
    const int line = label->fontMetrics().lineSpacing();
    label->setTextFormat(Qt::RichText);
    // The extra 3 px become a whole percentage of the font's line: with a 20 px line, 23 * 100 /
    // 20 gives 115%. The text is escaped before newlines turn into <br>, otherwise the breaks
    // would be escaped too.
    label->setText(QStringLiteral("<div style=\"line-height:%1%\">").arg((line + 3) * 100 / line) +
                   text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
                   QStringLiteral("</div>"));
    // The accessible name takes the plain text, without the markup added above.
    label->setAccessibleName(text);
    BibleWrappedText::makeSelectable(label);
    return label;
}

} // namespace

BibleAcademicGroupPanel::BibleAcademicGroupPanel(const BibleAcademicGroup& group, QWidget* parent)
    : BiblePanel(parent), m_kind(group.kind)
{
    setAccessibleName(group.title);
    addWidget(BibleStudyPanelHeader::make(group.title, group.level, group.isEnglish));
    addWidget(BibleWrappedText::note(group.summary));
    for (qsizetype index = 0; index < group.entries.size(); ++index) {
        const BibleKit::BibleAcademicEntry& entry = group.entries[index];
        // Dividers go between entries, so three entries get two.
        if (index > 0)
            addWidget(new Divider);
        auto* item = new QWidget;
        QVBoxLayout* stack = tightColumn(item, 4);
        stack->addWidget(BibleWrappedText::label(entry.title, TextStyle::callout, QFont::DemiBold));
        const QString text = BibleAcademicPresentation::readableContent(entry);
        // An entry without readable text keeps its title and gets no empty label below it.
        if (!text.isEmpty())
            stack->addWidget(spacedText(text));
        addWidget(item);
    }
    // The check is needed because first() must not be called on an empty list.
    if (!group.entries.isEmpty())
        addWidget(new BibleSourceFooter(group.entries.first().provenance));
}
