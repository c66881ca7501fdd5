/*
 * Builds every banner once and from then on only shows, hides and refills them from what the page
 * model answers. Each refresh gathers the answers into one state and compares it with the last one
 * shown, touching the contents only on a difference. The buttons and the folder menu change
 * nothing here: they call the page model or its editor, and the result comes back with a later
 * refresh.
 */
#include "Notes/Widgets/NotesBanners.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Widgets/NotesWarningLine.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

using namespace DesignSystem;

// The widgets made without a parent get one when they are added to a layout. The three action
// buttons are made in the body, so refresh(), which uses them, must stay the last call. The page
// is held by reference and has to outlive the banners.
NotesBanners::NotesBanners(NotesPageModel& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_editorBanner(new QWidget),
      m_editorError(new NotesWarningLine), m_unavailableDraft(new QWidget),
      m_keepElsewhere(new QToolButton), m_serviceError(new NotesWarningLine)
{
    auto* layout = new QVBoxLayout(this);
    // Apart from the search field below.
    layout->setContentsMargins(20, 0, 20, 12);
    layout->setSpacing(12);

    auto* editor = new QVBoxLayout(m_editorBanner);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->setSpacing(8);
    editor->addWidget(m_editorError);
    m_preserve = new AppActionButton(QStringLiteral("Preservar arquivo e continuar"), {}, [this] {
        m_page.editor().preserveUnreadableDraftAndContinue();
    });
    editor->addWidget(m_preserve, 0, Qt::AlignLeft);
    layout->addWidget(m_editorBanner);

    auto* draft = new QVBoxLayout(m_unavailableDraft);
    draft->setContentsMargins(0, 0, 0, 0);
    draft->setSpacing(8);
    auto* text =
        new QLabel(QStringLiteral("Há um rascunho de uma pasta que não está mais selecionada."));
    text->setFont(textFont(TextStyle::callout));
    text->setWordWrap(true);
    draft->addWidget(text);
    auto* actions = new QHBoxLayout;
    // There is no action on the button itself: a press opens the menu of folders at once.
    m_keepElsewhere->setText(QStringLiteral("Manter como nova nota em…"));
    m_keepElsewhere->setPopupMode(QToolButton::InstantPopup);
    // The button does not take ownership in setMenu(); the menu is freed with it because it is its
    // child.
    m_keepElsewhere->setMenu(new QMenu(m_keepElsewhere));
    m_discard = new AppActionButton(QStringLiteral("Descartar rascunho"),
                                    {.disabledReason = QStringLiteral("Aguarde o salvamento")},
                                    [this] { m_page.requestClose(); });
    actions->addWidget(m_keepElsewhere);
    actions->addWidget(m_discard);
    actions->addStretch();
    draft->addLayout(actions);
    layout->addWidget(m_unavailableDraft);
    layout->addWidget(m_serviceError);
    m_chooseAgain = new AppActionButton(QStringLiteral("Escolher pastas"), {},
                                        [this] { m_page.setShowingFolders(true); });
    layout->addWidget(m_chooseAgain, 0, Qt::AlignLeft);
    refresh();
}

void NotesBanners::refresh()
{
    // Filled by position, in the order the fields of State are declared. Several neighbours are of
    // type bool, so swapping two would still compile.
    State state{m_page.editorErrorBanner(),         m_page.offersPreserveDraft(),
                m_page.showsUnavailableDraft(),     m_page.availableFolders(),
                m_page.canKeepAsNewNoteElsewhere(), m_page.canDiscardUnavailableDraft(),
                m_page.serviceErrorBanner(),        m_page.offersChoosingFoldersAgain()};
    // The screen hides the banners while it is not connected.
    setVisible(state.editorError || state.showsUnavailableDraft || state.serviceError);
    // Checked after the visibility above, which is thus applied again even when nothing else
    // changed. On the first call m_shown is empty and never equal, so everything is set.
    if (m_shown == state)
        return;
    m_editorBanner->setVisible(state.editorError.has_value());
    m_editorError->setMessage(state.editorError.value_or(QString()));
    m_preserve->setVisible(state.offersPreserve);

    m_unavailableDraft->setVisible(state.showsUnavailableDraft);
    QMenu* menu = m_keepElsewhere->menu();
    // Clearing deletes the old entries. It happens only past the comparison, so an unchanged poll
    // leaves the menu alone.
    menu->clear();
    for (const NotesFolder& folder : std::as_const(state.folders)) {
        // The action keeps its own copy of the id, as the folder belongs to a list that later
        // refreshes replace.
        const QString id = folder.id;
        menu->addAction(folder.displayName(), this, [this, id] { m_page.keepAsNewNoteIn(id); });
    }
    appDisabled(m_keepElsewhere, !state.canKeepElsewhere,
                QStringLiteral("Selecione uma pasta disponível e aguarde o salvamento"));
    m_discard->setAvailability(state.canDiscard, std::nullopt,
                               QStringLiteral("Aguarde o salvamento"));

    m_serviceError->setVisible(state.serviceError.has_value());
    m_serviceError->setMessage(state.serviceError.value_or(QString()));
    m_chooseAgain->setVisible(state.choosesFoldersAgain);
    // Last, since the state is moved from here and must not be read afterwards.
    m_shown = std::move(state);
}
