/*
 * Builds the whole gloss list once, at construction, and hands it to the disclosure as its
 * collapsible content. The model is read only during that call, so glosses that arrive later show
 * only when the owner builds a new instance. Each language becomes a group, and each gloss in it
 * pairs its text with a footer made from its own provenance.
 */
#include "Bible/Widgets/Components/BibleTokenGlossDetails.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Widgets/Components/BibleSourceFooter.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Workspace/BibleReaderPresentation.h"

#include <QVBoxLayout>

using DesignSystem::SystemColor;
using DesignSystem::TextStyle;

namespace {

// Runs while the base class is still being constructed, so it is a free function that returns a
// widget without a parent for BibleDisclosure to take.
QWidget* glossList(const BibleFeatureModel& model, const BibleKit::OriginalToken& token)
{
    auto* content = new QWidget;
    content->setLayoutDirection(Qt::LeftToRight);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 6, 0, 0);
    stack->setSpacing(10);
    stack->addWidget(BibleWrappedText::note(
        QStringLiteral(
            "Glosas lexicais da fonte local, não tradução contextual nem alinhamento palavra por palavra."),
        TextStyle::caption2));
    const BibleKit::BibleTokenGlosses glosses = model.glosses(token);
    // Both languages get a group even when one has no glosses: its heading is followed by the
    // model's replacement text, and the loop over the entries then adds nothing. Portuguese comes
    // first.
    for (const auto& [language, list] : {std::pair{QStringLiteral("Português"), glosses.portuguese},
                                         std::pair{QStringLiteral("English"), glosses.english}}) {
        auto* group = new QVBoxLayout;
        group->setSpacing(6);
        group->addWidget(BibleSidebarLabels::label(language, TextStyle::caption, QFont::DemiBold));
        // A missing list keeps the secondary colour: dimmed further it falls below 4.5:1.
        if (list.isEmpty())
            group->addWidget(BibleWrappedText::note(model.glossText(list)));
        for (const BibleKit::BibleLexicalGloss& gloss : list) {
            auto* entry = new QVBoxLayout;
            entry->setSpacing(3);
            auto* text = BibleWrappedText::label(gloss.text, TextStyle::caption);
            BibleWrappedText::makeSelectable(text);
            entry->addWidget(text);
            entry->addWidget(new BibleSourceFooter(gloss.provenance));
            group->addLayout(entry);
        }
        stack->addLayout(group);
    }
    return content;
}

} // namespace

// The same title goes in twice, once as a string and once as the visible label, so both must
// change together. The direction is fixed to left-to-right here as well as in the content, so
// neither is mirrored under a right-to-left application layout.
BibleTokenGlossDetails::BibleTokenGlossDetails(const BibleFeatureModel& model,
                                               const BibleKit::OriginalToken& token,
                                               QWidget* parent)
    : BibleDisclosure(QStringLiteral("Sentidos e fontes: ") +
                          BibleReaderPresentation::displaySurface(token),
                      BibleSidebarLabels::label(QStringLiteral("Sentidos e fontes: ") +
                                                    BibleReaderPresentation::displaySurface(token),
                                                TextStyle::caption),
                      glossList(model, token), State::keptByOwner, parent)
{
    setLayoutDirection(Qt::LeftToRight);
}

#include "moc_BibleTokenGlossDetails.cpp"
