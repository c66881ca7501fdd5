/*
 * Builds the sidebar's scrolling column once in the constructor; later changes update the existing
 * widgets, and only the chips are thrown away and rebuilt. The page holds which sections are open
 * and its model holds the selection, while this widget owns the note editor and the speech player
 * that its sections share. Presses are passed on to the page or the model, and the parts the page
 * reports then lead back to the refresh methods. Code that must show a word at once, such as a
 * press in the originals, calls the full refresh itself.
 */
#include "Bible/Widgets/Sidebar/BibleStudySidebar.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Speech/BibleOriginalSpeechPlayer.h"
#include "Bible/Speech/BibleSpeechSynthesizer.h"
#include "Bible/StudyNotes/BibleNoteEditor.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Sidebar/BibleCrossReferencesPanel.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Widgets/Sidebar/BibleSidebarNotes.h"
#include "Bible/Widgets/Sidebar/BibleSidebarOriginals.h"
#include "Bible/Widgets/Sidebar/BibleSidebarVelmo.h"
#include "Bible/Widgets/Sidebar/BibleSidebarWordStudy.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <BibleKit/Study/BibleSelectionStudy.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Presentation = BibleStudySidebarPresentation;
using DesignSystem::TextStyle;

namespace {

// Returns a capsule without a parent; the layout it is added to gives it one. The three labels are
// separate widgets, so the capsule also carries the reference and the words joined by a comma as
// its accessible name.
QWidget* chip(const QString& reference, const QString& words)
{
    class Capsule final : public QWidget {
    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(DesignSystem::BrandColor::ink().withOpacity(0.1).resolve(this));
            // A radius of half the height makes the ends full semicircles at any text size: a chip
            // 24 high gets a radius of 12.
            painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        }
    };
    auto* capsule = new Capsule;
    auto* row = new QHBoxLayout(capsule);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(5);
    row->addWidget(new DesignSystem::TintedLabel(
        reference, BibleSidebarLabels::monospacedCaption(TextStyle::caption, QFont::DemiBold),
        DesignSystem::SystemColor::primaryLabel()));
    row->addWidget(BibleSidebarLabels::label(QStringLiteral("·"), TextStyle::caption, QFont::Normal,
                                             DesignSystem::SystemColor::tertiaryLabel()));
    row->addWidget(new DesignSystem::TintedLabel(
        words, BibleSidebarLabels::monospacedCaption(TextStyle::caption2, QFont::Normal),
        DesignSystem::SystemColor::secondaryLabel()));
    capsule->setAccessibleName(reference + QStringLiteral(", ") + words);
    return capsule;
}

} // namespace

// The page, notebook, gate and defaults are taken by reference and must outlive the sidebar. The
// note editor gets a function instead of a list of verses, so it reads the selection current at
// the moment it asks. That function captures the model and not the sidebar, which is still being
// constructed here. A null synthesizer selects the player's default constructor.
BibleStudySidebar::BibleStudySidebar(BibleWorkspacePage& page, BibleStudyNotebook& notebook,
                                     WriteGate& gate, Platform::UserDefaults& defaults,
                                     std::unique_ptr<BibleSpeechSynthesizer> synthesizer,
                                     QWidget* parent)
    : QWidget(parent), m_page(page), m_model(page.model()),
      m_editor(std::make_unique<BibleNoteEditor>(
          [model = &page.model()] { return model->selectedReferences(); }, notebook, gate,
          defaults)),
      m_player(synthesizer ? std::make_unique<BibleOriginalSpeechPlayer>(std::move(synthesizer))
                           : std::make_unique<BibleOriginalSpeechPlayer>())
{
    BibleFeatureModel& model = m_model;
    BibleNoteEditor& notes = *m_editor;
    BibleOriginalSpeechPlayer& player = *m_player;
    const double width = page.studySidebarWidth();
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(18, 18, 18, 18);
    stack->setSpacing(16);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    titles->addWidget(BibleSidebarLabels::label(QStringLiteral("Estudo da seleção"),
                                                TextStyle::headline, QFont::DemiBold));
    m_count = BibleSidebarLabels::label(QString(), TextStyle::caption, QFont::Normal,
                                        DesignSystem::SystemColor::secondaryLabel());
    titles->addWidget(m_count);
    header->addLayout(titles);
    header->addStretch(1);
    DesignSystem::AppIconButtonOptions options;
    options.foreground = DesignSystem::BrandColor::inkText();
    m_clear = new DesignSystem::AppIconButton(QStringLiteral("Limpar seleção"),
                                              QStringLiteral("xmark.circle"), options,
                                              [this] { clearSelection(); });
    m_clear->setAccessibleName(QStringLiteral("Limpar seleção"));
    header->addWidget(m_clear, 0, Qt::AlignTop);
    stack->addLayout(header);

    auto* chips = new QWidget;
    m_chips = new QHBoxLayout(chips);
    m_chips->setContentsMargins(0, 0, 0, 0);
    m_chips->setSpacing(6);
    // The strip scrolls but shows no bars, so nothing in it needs extra room; refreshChips fixes
    // its height to that of the chips. It takes no focus because the chips hold no controls, and
    // Tab would otherwise stop on an empty place.
    m_chipStrip = DesignSystem::clearScrollArea(chips, DesignSystem::ScrollDirections::both);
    m_chipStrip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chipStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chipStrip->setFocusPolicy(Qt::NoFocus);
    stack->addWidget(m_chipStrip);

    m_originals = new BibleSidebarOriginals(
        model, player, [this](const BibleKit::OriginalToken& token) { focusOriginalToken(token); });
    m_wordStudy = new BibleSidebarWordStudy(page, player, width);
    // A press on a card only selects the word in the model. Unlike focusOriginalToken it neither
    // opens the section nor scrolls, as the card pressed is already in view.
    connect(m_wordStudy, &BibleSidebarWordStudy::cardPressed, this,
            [this](const QString& tokenID) { m_model.selectToken(tokenID); });
    m_crossReferences = new BibleCrossReferencesPanel(model);
    m_notes = new BibleSidebarNotes(notes);
    m_velmo = new BibleSidebarVelmo(model, notes);
    // The order of this list is the order on screen. A new section needs its entry here, or
    // section() returns null for it and its disclosure never appears.
    const QList<std::tuple<BibleStudySidebarSection, QString, QString, QWidget*>> sections{
        {BibleStudySidebarSection::originals, QStringLiteral("Originais"),
         QStringLiteral("character.book.closed"), m_originals},
        {BibleStudySidebarSection::wordStudy, QStringLiteral("Estudo da palavra original"),
         QStringLiteral("text.magnifyingglass"), m_wordStudy},
        {BibleStudySidebarSection::relatedPassages, QStringLiteral("Passagens relacionadas"),
         QStringLiteral("arrow.triangle.branch"), m_crossReferences},
        {BibleStudySidebarSection::notes, QStringLiteral("Notas"), QStringLiteral("pencil.line"),
         m_notes},
        {BibleStudySidebarSection::velmo, QStringLiteral("Velmo"),
         QStringLiteral("sparkles.rectangle.stack"), m_velmo},
    };
    // The divider goes in front of each section except the first, so five sections get four
    // dividers. The test relies on m_sections being filled at the end of each pass.
    for (const auto& [which, title, symbol, body] : sections) {
        if (!m_sections.isEmpty())
            stack->addWidget(new DesignSystem::Divider);
        auto* section = BibleDisclosure::sidebarSection(title, symbol, body);
        // The disclosure only asks to be toggled; the page keeps the state, and refreshHeader
        // applies it. The value is copied into the capture because the loop's binding is gone by
        // the time of the press.
        connect(section, &BibleDisclosure::toggleRequested, this,
                [this, which = which] { toggle(which); });
        m_sections.append({which, section});
        stack->addWidget(section);
    }
    stack->addStretch(1);

    m_scroll = DesignSystem::clearScrollArea(content, DesignSystem::ScrollDirections::vertical);
    // Tab goes through the sections' controls, each scrolled into view as it takes the focus.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    // Each part redrawn on a change of what it shows.
    using Part = BibleWorkspacePage::Part;
    // The sections part belongs here because refreshHeader is where the disclosures are opened and
    // closed. Without it a toggle would change the page's state and leave the section as it was.
    page.connectParts(Part::selection | Part::chapter | Part::translations | Part::settings |
                          Part::sections,
                      this, [this] { refreshHeader(); });
    page.connectParts(Part::selection | Part::chapter | Part::evidence | Part::wordStudy |
                          Part::translations,
                      m_originals, [this] { m_originals->refresh(); });
    // The width is set before the refresh so that the cards are built with the current one. The
    // settings part is listed for the same reason.
    page.connectParts(Part::selection | Part::chapter | Part::evidence | Part::wordStudy |
                          Part::glosses | Part::settings,
                      m_wordStudy, [this] {
                          m_wordStudy->setSidebarWidth(m_page.studySidebarWidth());
                          m_wordStudy->refresh();
                      });
    page.connectParts(Part::selection | Part::evidence | Part::translations, m_crossReferences,
                      [this] { m_crossReferences->refresh(); });
    page.connectParts(Part::selection | Part::notes | Part::settings, m_notes,
                      [this] { m_notes->refresh(); });
    page.connectParts(Part::selection | Part::velmo, m_velmo, [this] { m_velmo->refresh(); });
    // The pronunciation stops when the reader goes elsewhere or the last verse is deselected,
    // which also forgets the draft.
    connect(&page, &BibleWorkspacePage::readerNavigationChanged, this,
            [this] { m_player->stop(); });
    connect(&page, &BibleWorkspacePage::studySelectionCleared, this, [this] {
        m_player->stop();
        m_editor->resetDraft();
    });
    // Must stay last: it reaches the header, the chip strip and the five section bodies, which all
    // have to exist by now.
    refresh();
}

// Searches the pairs in the order they were added. Callers inside this class use the result
// without a null check, which holds as long as the constructor lists the section.
BibleDisclosure* BibleStudySidebar::section(BibleStudySidebarSection which) const
{
    for (const auto& [each, section] : m_sections)
        if (each == which)
            return section;
    return nullptr;
}

// Qt delivers this event also when a parent of the sidebar is hidden, so the voice stops then too.
void BibleStudySidebar::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_player->stop();
}

// Defined here and not in the header because the header only declares the editor and the player;
// their unique_ptr members need the complete types to be destroyed.
BibleStudySidebar::~BibleStudySidebar() = default;

// Runs at once, without waiting for the page to report a part. The width goes to the word study
// before its refresh, as in the handler for its parts.
void BibleStudySidebar::refresh()
{
    refreshHeader();
    m_wordStudy->setSidebarWidth(m_page.studySidebarWidth());
    m_originals->refresh();
    m_wordStudy->refresh();
    m_crossReferences->refresh();
    m_notes->refresh();
    m_velmo->refresh();
}

void BibleStudySidebar::refreshHeader()
{
    m_count->setText(Presentation::selectionCountLabel(m_model.selectedReferences().size(),
                                                       m_model.selectedOriginalTokens().size()));
    refreshChips();
    // The page's state is written to each disclosure on every header refresh, so a section has no
    // open state of its own that could drift from the page's.
    for (const auto& [which, section] : m_sections)
        section->setExpanded(m_page.studySidebarDisclosureState().isExpanded(which));
}

// Rebuilds the chips only when their key changes, since the header is refreshed for many reasons
// that leave them as they are.
void BibleStudySidebar::refreshChips()
{
    const QList<BibleKit::BibleSelectionRange> ranges =
        BibleKit::BibleSelectionStudy::ranges(m_model.selectedReferences());
    QStringList parts;
    for (const auto& range : ranges)
        parts << range.id();
    // The number of original words in the chapter is part of the key because each chip shows a
    // count taken from them. With ranges "a" and "b" the key goes from "a|b|0" to "a|b|480" once
    // 480 words are there, and the chips are rebuilt. As the number is always added, the key is
    // never empty, so the first call always builds.
    parts << QString::number(m_model.chapterOriginalTokens().size());
    const QString key = parts.join(u'|');
    if (key == m_chipsKey)
        return;
    m_chipsKey = key;
    BibleSidebarLabels::clear(*m_chips);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_chips);
    for (const auto& range : ranges)
        m_chips->addWidget(
            chip(Presentation::rangeLabel(m_model.books(), range),
                 Presentation::wordCountLabel(BibleKit::BibleSelectionStudy::orderedValues(
                                                  range, m_model.chapterOriginalTokens())
                                                  .size())));
    // The stretch takes the spare width, so the chips keep their own size at the leading edge. It
    // is added on each rebuild, after the layout has been cleared.
    m_chips->addStretch(1);
    QWidget* chips = m_chipStrip->widget();
    // The content is resized to its new chips first, then the strip takes their height. Without
    // chips only the stretch remains, which asks for no height.
    chips->adjustSize();
    m_chipStrip->setFixedHeight(chips->sizeHint().height());
}

void BibleStudySidebar::toggle(BibleStudySidebarSection which)
{
    m_page.setSectionExpanded(which, !m_page.studySidebarDisclosureState().isExpanded(which));
}

// The voice is stopped before the model lets go of the words being spoken.
void BibleStudySidebar::clearSelection()
{
    m_player->stop();
    m_model.clearSelection();
}

// The order of the steps matters. The section is opened and the sidebar refreshed first, so that
// the word's card is there for focusCard to find. The scroll follows the focus, because a control
// taking the focus is scrolled into view and would otherwise move the column again.
void BibleStudySidebar::focusOriginalToken(const BibleKit::OriginalToken& token)
{
    m_page.setSectionExpanded(BibleStudySidebarSection::wordStudy, true);
    refresh();
    m_wordStudy->focusCard(token.id);
    BibleDisclosure* study = section(BibleStudySidebarSection::wordStudy);
    // The section's top is measured in the scrolled content, not in the window: a section 640
    // below the content's top sets the bar to 640, however far the column was scrolled before. The
    // bar limits the value to its range, so a section near the end may stop short of the top.
    m_scroll->verticalScrollBar()->setValue(study->mapTo(m_scroll->widget(), QPoint()).y());
    m_model.selectToken(token.id);
}

void BibleStudySidebar::paintEvent(QPaintEvent*)
{
    // The colour is resolved at each paint, so nothing has to be stored for a change of
    // appearance.
    QPainter painter(this);
    painter.fillRect(rect(), DesignSystem::SystemColor::windowBackground().resolve(this));
}

#include "moc_BibleStudySidebar.cpp"
