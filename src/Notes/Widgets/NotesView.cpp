/*
 * Draws the page model and sends the user's actions back to it. Each change of the model runs
 * refresh(), which updates the header, shows either the permission content or the split with the
 * list and editor, and then opens or closes dialogs to match the model. A dialog's answer goes to
 * the model and not to the widgets. Showing and hiding the page also tells the model and has the
 * list take up or let go of its rows.
 */
#include "Notes/Widgets/NotesView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Layout/AppDetailSplitView.h"
#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Service/NotesService.h"
#include "Notes/Widgets/NoteEditorPane.h"
#include "Notes/Widgets/NotesBanners.h"
#include "Notes/Widgets/NotesFolderSelectionSheet.h"
#include "Notes/Widgets/NotesListColumn.h"
#include "Notes/Widgets/NotesPermissionContent.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

using namespace DesignSystem;

namespace {

// Serves as both tooltip and accessible description, so a screen reader gives the same reason as
// the pointer does.
const QString newNoteDisabledReason =
    QStringLiteral("Aguarde o salvamento e selecione uma pasta disponível");

// The button takes its options as a whole, so both its creation and each header update build the
// full set here; sizes or delay set in one place alone would be lost at the next update.
AppIconButtonOptions refreshOptions(bool enabled)
{
    AppIconButtonOptions options;
    options.hitTarget = 40;
    options.glyphSize = 16;
    options.tooltipDelayMs = 500;
    options.isEnabled = enabled;
    options.disabledReason = QStringLiteral("As notas estão sendo atualizadas");
    return options;
}

} // namespace

NotesView::NotesView(NotesPageModel& page, std::function<void()> openAccessSettings,
                     QWidget* parent)
    : QWidget(parent), m_page(page)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // makeHeaderActions() runs inside this expression and sets the action members that
    // refreshHeader() later writes to.
    m_header = new ScreenHeader(QStringLiteral("Anotações"),
                                {.status = m_page.statusText(), .actions = makeHeaderActions()});
    auto* headerBox = new QWidget;
    auto* headerLayout = new QVBoxLayout(headerBox);
    headerLayout->setContentsMargins(24, 20, 24, 12);
    headerLayout->addWidget(m_header);
    layout->addWidget(headerBox);

    m_banners = new NotesBanners(m_page);
    layout->addWidget(m_banners);
    m_list = new NotesListColumn(m_page);
    m_pane = new NoteEditorPane(m_page);
    // Remembered as the split is made with it, so that refresh() calls setPresented() only when
    // the model's answer differs from what the split already shows.
    m_editorPresented = m_page.showsEditor();
    m_split = new AppDetailSplitView(520, m_editorPresented, m_list, m_pane);
    layout->addWidget(m_split, 1);
    m_permission = new NotesPermissionContent(m_page, std::move(openAccessSettings));
    m_permissionBox = new QWidget;
    auto* permissionRow = new QHBoxLayout(m_permissionBox);
    permissionRow->setContentsMargins(0, 0, 0, 0);
    // The content takes the stretch up to its maximum width, and the empty item after it gets the
    // rest: on a row 1000 wide, 680 go to the content and 320 stay free at its right.
    permissionRow->addWidget(m_permission, 1, Qt::AlignTop);
    permissionRow->addStretch(0);
    layout->addWidget(m_permissionBox, 1);

    setAccessibleName(QStringLiteral("Anotações"));
    connect(&m_page, &NotesPageModel::changed, this, &NotesView::refresh);
    // The signal tells only of later changes, so the first state is drawn by hand, once all the
    // children that refresh() touches exist.
    refresh();
}

QWidget* NotesView::makeHeaderActions()
{
    auto* actions = new QWidget;
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    m_foldersAction =
        new AppActionButton(QStringLiteral("Pastas"), {.systemImage = QStringLiteral("folder")},
                            [this] { m_page.setShowingFolders(true); });
    m_refreshAction = new AppIconButton(
        QStringLiteral("Atualizar notas"), QStringLiteral("arrow.triangle.2.circlepath"),
        refreshOptions(true), [this] { m_page.service().refresh(); });
    // A child of the actions widget, so it is destroyed with the header's buttons; refreshHeader()
    // fills it.
    m_newNoteMenu = new QMenu(actions);
    m_newNote = new AppIconMenuButton(QStringLiteral("Nova nota"), QStringLiteral("plus"), 40, 16,
                                      false, m_newNoteMenu);
    row->addWidget(m_foldersAction);
    row->addWidget(m_refreshAction);
    row->addWidget(m_newNote);
    return actions;
}

void NotesView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The model hears of the page's return before the list makes its rows again; hideEvent()
    // likewise tells the model first and then drops the rows.
    m_page.appeared();
    m_list->takeUpRows();
}

void NotesView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_page.disappeared();
    m_list->letGoOfRows();
}

void NotesView::refresh()
{
    refreshHeader();
    const bool connected = m_page.connected();
    // The two share the space below the header, and exactly one of them is visible at a time.
    m_permissionBox->setVisible(!connected);
    m_split->setVisible(connected);
    if (connected) {
        m_banners->refresh();
        m_list->refresh();
        // Only a change: the split repaints all it holds, the list too, on every call.
        if (m_editorPresented != m_page.showsEditor()) {
            m_editorPresented = m_page.showsEditor();
            m_split->setPresented(m_editorPresented);
        }
        if (m_page.showsEditor())
            m_pane->refresh();
    } else {
        // The banners sit in the page's own layout, outside the split, so hiding the split does
        // not hide them.
        m_banners->setVisible(false);
        m_permission->refresh();
    }
    presentSheet();
    presentConfirmations();
}

void NotesView::refreshHeader()
{
    HeaderState state{m_page.statusText(), m_page.showsFoldersAction(), m_page.showsNoteActions(),
                      m_page.canRefresh(), m_page.canBeginNew(),        m_page.availableFolders()};
    // An empty optional equals no state, so the first call always goes on and fills the header.
    // Later, a change in one field, such as canRefresh alone, sets all the controls again.
    if (m_shownHeader == state)
        return;
    m_header->setStatus(state.status);
    m_foldersAction->setVisible(state.showsFolders);
    m_refreshAction->setVisible(state.showsNoteActions);
    m_newNote->setVisible(state.showsNoteActions);
    m_refreshAction->setOptions(refreshOptions(state.canRefresh));
    // clear() deletes the actions the menu owns, so the folders are not listed twice after an
    // update.
    m_newNoteMenu->clear();
    for (const NotesFolder& folder : std::as_const(state.folders)) {
        // A copy for the lambda, which runs long after this loop and must not refer to an element
        // of the list.
        const QString id = folder.id;
        m_newNoteMenu->addAction(folder.displayName(), this, [this, id] { m_page.requestNew(id); });
    }
    m_newNote->setEnabled(state.canBeginNew);
    m_newNote->setToolTip(state.canBeginNew ? QStringLiteral("Nova nota") : newNoteDisabledReason);
    m_newNote->setAccessibleDescription(state.canBeginNew ? QString() : newNoteDisabledReason);
    m_shownHeader = std::move(state);
}

void NotesView::presentSheet()
{
    // Keeps sheet and model in step both ways: the model's flag opens or rejects the sheet, and a
    // sheet the user closes resets the flag through finished. The pointer becomes null when the
    // closed sheet is deleted, and while it is set no second sheet is made.
    if (m_page.showingFolders() && !m_sheet) {
        m_sheet = new NotesFolderSelectionSheet(m_page.service(), window());
        m_sheet->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_sheet, &QDialog::finished, this, [this] { m_page.setShowingFolders(false); });
        m_sheet->open();
    } else if (!m_page.showingFolders() && m_sheet) {
        m_sheet->reject();
    }
}

void NotesView::presentConfirmations()
{
    // refresh() may run many times while a question is open; the guard keeps it from stacking
    // boxes. If both questions are due, discarding the draft is asked first.
    if (m_confirmation)
        return;
    const bool discard = m_page.confirmsDiscard();
    if (!discard && !m_page.confirmsUseRemote())
        return;
    auto* box = new QMessageBox(window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    QPushButton* destructive = nullptr;
    if (discard) {
        box->setText(QStringLiteral("Descartar este rascunho?"));
        box->setInformativeText(QStringLiteral(
            "Há alterações que ainda não foram gravadas no arquivo. Você pode continuar editando e salvar antes de trocar de nota."));
        destructive =
            box->addButton(QStringLiteral("Descartar rascunho"), QMessageBox::DestructiveRole);
        // The default button keeps the draft, so Enter loses nothing. As the box's only button
        // with the reject role it also answers Escape, which therefore counts as not confirmed.
        box->setDefaultButton(
            box->addButton(QStringLiteral("Continuar editando"), QMessageBox::RejectRole));
    } else {
        box->setText(QStringLiteral("Usar a versão do arquivo?"));
        box->setInformativeText(QStringLiteral(
            "O rascunho deste computador será substituído pela versão que está no arquivo."));
        destructive =
            box->addButton(QStringLiteral("Descartar meu rascunho"), QMessageBox::DestructiveRole);
        box->setDefaultButton(box->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
    }
    // `discard` is captured by value, so the answer goes to the question that was asked, even if
    // the model's state has moved on since.
    connect(box, &QMessageBox::finished, this, [this, box, destructive, discard] {
        const bool confirmed = box->clickedButton() == destructive;
        if (discard)
            confirmed ? m_page.discardDraft() : m_page.continueEditing();
        else
            confirmed ? m_page.discardMyDraft() : m_page.cancelUseRemote();
    });
    m_confirmation = box;
    // open() returns at once, unlike exec(), so no nested event loop runs inside refresh(); the
    // answer arrives through finished.
    box->open();
}

#include "moc_NotesView.cpp"
