/*
 * Lists the built-in translations as switches and the optional packs as rows with a download or
 * remove button. refresh() works in two stages: it rebuilds the rows if the set of translations or
 * packs has changed, then updates the state of the controls on each call. Presses go to
 * BibleTranslationChooser, which acts on the page; the controls are then set from what the page
 * and model report, not from the press itself.
 */
#include "Bible/Widgets/Comparison/BibleTranslationChooserPanel.h"

#include "Bible/Presentation/BibleTranslationComparisonPresentation.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Workspace/BibleTranslationChooser.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace DesignSystem;
namespace ComparisonPresentation = BibleTranslationComparisonPresentation;

// The rows get a layout of their own, so a rebuild can empty it without touching the heading and
// the notes around it.
BibleTranslationChooserPanel::BibleTranslationChooserPanel(BibleWorkspacePage& page,
                                                           QWidget* parent)
    : BiblePanel(parent), m_page(page),
      m_count(BibleSidebarLabels::label(QString(), TextStyle::caption, QFont::Normal,
                                        SystemColor::secondaryLabel())),
      m_list(new QVBoxLayout)
{
    auto* header = new QHBoxLayout;
    header->addWidget(
        BibleSidebarLabels::label(QStringLiteral("Traduções no app"), TextStyle::headline), 0,
        Qt::AlignBaseline);
    header->addStretch(1);
    header->addWidget(m_count, 0, Qt::AlignBaseline);
    contentLayout()->addLayout(header);
    addWidget(BibleWrappedText::note(
        QStringLiteral("Baixe outras traduções se quiser usá-las nos menus de idioma e tradução "
                       "e na comparação. Depois do download, funcionam sem internet."),
        TextStyle::callout));
    m_list->setSpacing(12);
    contentLayout()->addLayout(m_list);
    addWidget(BibleWrappedText::note(
        QStringLiteral("Remover uma tradução não apaga notas nem marca-textos pessoais.")));
    setAccessibleName(QStringLiteral("Traduções no app"));
    refresh();
}

void BibleTranslationChooserPanel::refresh()
{
    const BibleFeatureModel& model = m_page.model();
    const auto& translations = model.translations();
    const QStringList installed = BibleTranslationChooser::installedPackIDs(model);
    const QList<BibleKit::BibleOptionalTranslationPack> packs =
        ComparisonPresentation::offeredPacks(model.optionalTranslationPacks(), translations,
                                             installed);
    m_count->setText(ComparisonPresentation::installedCountLabel(translations.size()));
    // A key made of the ids the rows depend on. With translations a and b, b installed as a pack,
    // and packs b and c offered, it reads "a,b,|b|b,c,". The bars keep the groups apart, so an id
    // that moves between groups changes the key. An equal key keeps the existing widgets, and with
    // them the keyboard focus; a row that comes to depend on anything else needs it added here.
    QString shown;
    for (const auto& translation : translations)
        shown += translation.id + u',';
    shown += u'|' + installed.join(u',') + u'|';
    for (const auto& pack : packs)
        shown += pack.id + u',';
    if (shown != m_shown) {
        m_shown = shown;
        // The stored rows and switches refer to controls in the list being cleared, so both
        // collections are emptied and filled again along with it.
        m_rows.clear();
        BibleSidebarLabels::clear(*m_list);
        // Must stay a named variable: it then lives to the end of this block, past the adding of
        // the last row.
        const DesignSystem::ShowsLaidOutChildren showsAdded(*m_list);
        m_switches.clear();
        for (const auto& translation :
             ComparisonPresentation::builtInTranslations(translations, installed)) {
            auto* use = new AppSwitch(ComparisonPresentation::builtInLine(translation));
            use->setFont(textFont(TextStyle::callout));
            use->setAccessibleDescription(
                QStringLiteral("Mostra esta tradução nos menus de idioma e tradução e na "
                               "comparação"));
            // Copied for the handler, which outlives this loop and its reference to the
            // translation.
            const QString id = translation.id;
            // On the state change, not the click: a screen reader's toggle flips the switch
            // without clicking it. A switch set to the setting changes nothing, and one the
            // setting refuses (the last translation) goes back.
            connect(use, &QAbstractButton::toggled, this, [this, id, use](bool on) {
                // Turning off the last translation arrives with on false while the setting is
                // true. If the setting refuses, it stays true and setChecked(true) below fires
                // toggled again; that nested call finds both true and ends there. The same
                // comparison stops the setChecked() in refresh() from writing a setting back.
                if (on != BibleTranslationChooser::isEnabled(m_page, id))
                    BibleTranslationChooser::toggleEnabled(m_page, id);
                use->setChecked(BibleTranslationChooser::isEnabled(m_page, id));
            });
            m_list->addWidget(use);
            m_switches.append({id, use});
        }
        for (const auto& pack : packs) {
            auto* row = new QHBoxLayout;
            row->setSpacing(12);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(3);
            texts->addWidget(BibleSidebarLabels::label(ComparisonPresentation::packTitle(pack),
                                                       TextStyle::callout));
            texts->addWidget(BibleWrappedText::note(ComparisonPresentation::packDetail(pack)));
            row->addLayout(texts, 1);
            auto* progress = new QProgressBar;
            // An empty range turns Qt's progress bar into a busy indicator, which claims no
            // percentage.
            progress->setRange(0, 0);
            progress->setFixedSize(16, 16);
            progress->setTextVisible(false);
            progress->setAccessibleName(ComparisonPresentation::packTitle(pack));
            row->addWidget(progress);
            // Chosen when the row is built. The installed ids are part of the key, so a finished
            // download rebuilds the row and "Baixar" becomes "Remover".
            const QString title =
                installed.contains(pack.id) ? QStringLiteral("Remover") : QStringLiteral("Baixar");
            auto* button = new AppActionButton(title, {.controlSize = ControlSize::small});
            // The visible label repeats from row to row, so the pack's name is added for screen
            // readers.
            button->setAccessibleName(title + u' ' + pack.name);
            // The pack is captured by value, as the local list it comes from is gone by the time
            // of a click.
            connect(button, &QAbstractButton::clicked, this,
                    [this, pack] { BibleTranslationChooser::press(m_page, pack); });
            row->addWidget(button);
            m_list->addLayout(row);
            m_rows.append({pack.id, progress, button});
        }
    }
    // Runs whether or not the rows were rebuilt. A translation that may not be switched off has
    // its switch disabled, with the reason as tooltip; the tooltip is emptied once the switch can
    // change again.
    for (const TranslationSwitch& row : m_switches) {
        row.control->setChecked(BibleTranslationChooser::isEnabled(m_page, row.translationID));
        const bool canChange = BibleTranslationChooser::canDisable(m_page, row.translationID);
        row.control->setEnabled(canChange);
        row.control->setToolTip(canChange ? QString() : BibleTranslationChooser::lastEnabledReason);
    }
    // Holds the id of the pack being worked on, if there is one. With b busy, row b alone shows
    // its indicator, but the buttons of b and c are both unavailable, so a second operation cannot
    // be started from here. With none busy, the indicators hide and the buttons return.
    const auto& busy = model.optionalTranslationOperationID();
    for (const PackRow& row : m_rows) {
        row.progress->setVisible(busy == row.packID);
        row.button->setAvailability(!busy, std::nullopt, BibleTranslationChooser::busyReason);
    }
}
