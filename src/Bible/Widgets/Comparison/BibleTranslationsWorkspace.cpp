/*
 * Shows the ticked verses as one panel per enabled translation, then one per original language,
 * and keeps those panels current. Being shown, a change in the page's parts and a change in the
 * comparison all end in refresh(), which reads the page model and the comparison afresh. It works
 * in two stages: the panel widgets are rebuilt only when the set of them changes, and then the
 * existing ones are filled by position. The filling therefore relies on the panels lying in the
 * layout in the same order as the two lists it walks.
 */
#include "Bible/Widgets/Comparison/BibleTranslationsWorkspace.h"

#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Presentation/BibleTranslationComparisonPresentation.h"
#include "Bible/Widgets/BibleChapterVerseSidebar.h"
#include "Bible/Widgets/Comparison/BiblePassagePanel.h"
#include "Bible/Widgets/Comparison/BibleTranslationChooserPanel.h"
#include "Bible/Widgets/Components/BibleFittedScroll.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "Bible/Workspace/BibleTranslationComparison.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace DesignSystem;
namespace ComparisonPresentation = BibleTranslationComparisonPresentation;

// The comparison sits in no layout, so it gets this widget as its parent. The chooser, the labels
// and the verse list start without one and are adopted when the layouts below take them in.
BibleTranslationsWorkspace::BibleTranslationsWorkspace(BibleWorkspacePage& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_comparison(new BibleTranslationComparison(page, this)),
      m_chooser(new BibleTranslationChooserPanel(page)),
      m_empty(BibleWrappedText::note(
          QStringLiteral("Marque ao menos um versículo na lista ao lado para comparar."),
          TextStyle::body)),
      m_title(new BrandSectionLabel(QString())), m_panels(new QVBoxLayout),
      m_note(BibleWrappedText::note(QStringLiteral(
          "As traduções são comparadas versículo a versículo. Diferenças de palavras são normais: cada equipe fez escolhas para o português ou o inglês. O original ajuda a ver o que está por trás delas."))),
      m_verses(new BibleChapterVerseSidebar(page, BibleWorkspace::translations))
{
    setAccessibleName(QStringLiteral("Comparar traduções"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(18);
    column->addWidget(m_chooser);
    column->addWidget(m_empty);
    column->addWidget(m_title);
    m_panels->setContentsMargins(0, 0, 0, 0);
    m_panels->setSpacing(18);
    column->addLayout(m_panels);
    column->addWidget(m_note);
    // Takes up the spare height, so that a few short panels stay at the top instead of being
    // spread over the view.
    column->addStretch(1);
    m_scroll = clearScrollArea(content, ScrollDirections::vertical);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has to follow the creation of the scroll area, because the width cap is set on the widget it
    // already holds. In a viewport 1400 px wide the column stays at 960, with 220 px free on
    // either side.
    BibleFittedScroll::keepReadable(m_scroll);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_scroll, 1);
    row->addWidget(BibleChapterVerseSidebar::divider());
    row->addWidget(m_verses);
    using Part = BibleWorkspacePage::Part;
    m_page.connectParts(Part::translations | Part::chapter | Part::settings |
                            Part::workspaceSelection,
                        this, [this] { refresh(); });
    connect(m_comparison, &BibleTranslationComparison::changed, this,
            &BibleTranslationsWorkspace::refresh);
}

QList<BiblePassagePanel*> BibleTranslationsWorkspace::panels() const
{
    QList<BiblePassagePanel*> found;
    // An item without a widget, such as a spacer, gives null here, and the cast passes null
    // through, so only real passage panels are collected.
    for (int index = 0; index < m_panels->count(); ++index)
        if (auto* panel = dynamic_cast<BiblePassagePanel*>(m_panels->itemAt(index)->widget()))
            found << panel;
    return found;
}

void BibleTranslationsWorkspace::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The comparison learns that it is on view before refresh() reads from it. Qt already counts
    // the widget as visible during its show event, so the visibility check in refresh() lets this
    // call through.
    m_comparison->shown();
    refresh();
}

void BibleTranslationsWorkspace::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_comparison->hidden();
}

void BibleTranslationsWorkspace::refresh()
{
    // Drawn again when shown.
    if (!isVisible())
        return;
    m_chooser->refresh();
    m_verses->refresh();
    const BibleFeatureModel& model = m_page.model();
    const QList<BibleKit::BibleReference> passage = m_comparison->passage();
    const bool isEmpty = passage.isEmpty();
    // With no verse ticked only the hint remains: the title and the closing note go, and the
    // changed key below takes the panels away.
    m_empty->setVisible(isEmpty);
    m_title->setVisible(!isEmpty);
    m_note->setVisible(!isEmpty);
    const QList<BibleKit::BibleTranslation> enabled = m_page.enabledTranslations();
    const QStringList languages =
        isEmpty
            ? QStringList()
            : ComparisonPresentation::originalLanguageCodes(model.chapterOriginalTokens(), passage);
    // The panels are made again only when which of them are shown changes.
    QString key;
    // Translations A and B with the language x give "A,B,|x"; with nothing ticked the key is
    // "A,B,||empty". Ticking another verse covered by the same languages leaves the key as it was,
    // so the panels stay and only their lines change.
    for (const auto& translation : enabled)
        key += translation.id + u',';
    key += u'|' + languages.join(u',') + (isEmpty ? QStringLiteral("|empty") : QString());
    if (key != m_panelKey) {
        m_panelKey = key;
        // The old panels have to leave the layout before new ones come in, since the filling below
        // finds its panels by their position there.
        BibleSidebarLabels::clear(*m_panels);
        // A named local, so it lives until the block closes, after the new panels have been added.
        const DesignSystem::ShowsLaidOutChildren showsAdded(*m_panels);
        if (!isEmpty) {
            for (const auto& translation : enabled)
                m_panels->addWidget(new BiblePassagePanel(
                    translation.name,
                    translation.abbreviation + QStringLiteral(" · ") +
                        BibleReaderPresentation::languageLabel(translation.languageCode),
                    false));
            for (const QString& code : languages)
                m_panels->addWidget(new BiblePassagePanel(
                    BibleStudySidebarPresentation::originalLanguageLabel(code),
                    QStringLiteral("ORIGINAL"), ComparisonPresentation::isRightToLeft(code)));
        }
    }
    // No panels were made for an empty passage, so going on would index into an empty list.
    if (isEmpty)
        return;
    m_title->setText(ComparisonPresentation::passageLabel(model.books(), passage));
    const bool numbers = ComparisonPresentation::showsVerseNumbers(passage);
    // The index runs on from the first loop into the second: with two translations and one
    // original language, panels 0 and 1 take the translations and panel 2 the original.
    const QList<BiblePassagePanel*> shown = panels();
    qsizetype index = 0;
    for (const auto& translation : enabled) {
        const auto lines = ComparisonPresentation::translationLines(
            m_comparison->translationPassage(), translation.id, passage);
        BiblePassagePanel* panel = shown[index++];
        // No lines can mean that the text is still on its way or that the translation lacks these
        // verses; the loading flag decides which of the two is said.
        if (!lines.isEmpty())
            panel->setLines(lines, numbers);
        else
            panel->setStatus(m_comparison->isLoadingTranslationPassage()
                                 ? QStringLiteral("Carregando...")
                                 : QStringLiteral("Esta tradução não tem estes versículos."));
    }
    // There is no status to show here: the languages were worked out from these same tokens and
    // this same passage.
    for (const QString& code : languages)
        shown[index++]->setLines(
            ComparisonPresentation::originalLines(model.chapterOriginalTokens(), code, passage),
            numbers);
}
