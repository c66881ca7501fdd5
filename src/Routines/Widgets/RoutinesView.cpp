/*
 * Keeps the widgets in step with the page model: each change signal runs refresh, which updates
 * the note, the rows and the sidebar and opens the dialogs the model asks for. User actions go the
 * other way, as calls on the model. The dialogs sit in QPointers that also serve as the "already
 * open" test, so a change arriving while one is up does not open a second. Their finished handlers
 * clear the pointer before answering the model, because the answer can lead straight back into
 * refresh.
 */
#include "Routines/Widgets/RoutinesView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Layout/AppDetailSplitView.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Layout/PageContainer.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Routines/RoutinesPageModel.h"
#include "Routines/Widgets/RoutineCorrectionSheet.h"
#include "Routines/Widgets/RoutineDetailSidebar.h"
#include "Routines/Widgets/RoutineHistorySheet.h"
#include "Routines/Widgets/RoutineRitualsOffNote.h"
#include "Routines/Widgets/RoutineRowButton.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr qreal sidebarIdealWidth = 420;

// Used both when a row is created and at each refresh, so the two states differ only in the
// enabled flag and the colour.
DesignSystem::AppIconButtonOptions deleteOptions(bool isEnabled)
{
    DesignSystem::AppIconButtonOptions options;
    options.isEnabled = isEnabled;
    options.hitTarget = 40;
    options.glyphSize = 16;
    options.disabledReason = RoutinesPageModel::systemDeletionReason;
    options.foreground = isEnabled ? DesignSystem::SemanticColor::danger()
                                   : DesignSystem::SystemColor::secondaryLabel();
    return options;
}

} // namespace

RoutinesView::RoutinesView(RoutinesPageModel& page, QWidget* parent) : QWidget(parent), m_page(page)
{
    setAccessibleName(RoutinesPageModel::title);
    auto* actions = new QWidget;
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(8);
    actionRow->addWidget(new DesignSystem::AppActionButton(
        QStringLiteral("Histórico"), {.systemImage = QStringLiteral("clock.arrow.circlepath")},
        [this] { m_page.setShowingHistory(true); }));
    actionRow->addWidget(new DesignSystem::AppActionButton(QStringLiteral("Nova rotina"),
                                                           {.systemImage = QStringLiteral("plus")},
                                                           [this] { m_page.beginNewRoutine(); }));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(new DesignSystem::ScreenHeader(
        RoutinesPageModel::title, {.status = RoutinesPageModel::status, .actions = actions}));
    m_ritualsOff = new RoutineRitualsOffNote(RoutinesPageModel::ritualsOffNotice, m_page);
    m_ritualsOff->setMaximumWidth(880);
    column->addWidget(m_ritualsOff);
    m_list = new QWidget;
    m_list->setAccessibleName(QStringLiteral("Lista de rotinas"));
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    // Wide windows keep each row's trash button within reach of its name.
    m_list->setMaximumWidth(880);
    column->addWidget(m_list);
    column->addStretch();

    // A lasting container: sidebars come and go in its layout while the split view keeps the same
    // detail widget.
    m_detail = new QWidget;
    auto* detailLayout = new QVBoxLayout(m_detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    m_split = new DesignSystem::AppDetailSplitView(
        sidebarIdealWidth, false, new DesignSystem::PageContainer(true, content), m_detail, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_split);
    connect(&m_page, &RoutinesPageModel::changed, this, &RoutinesView::refresh);
    // The connection reports later changes only; this shows the state the model already has.
    refresh();
}

// The dialogs go first: their endings speak to the page.
RoutinesView::~RoutinesView()
{
    // Left to the QWidget destructor, the dialogs would be deleted after this class's members are
    // gone. Disconnecting first keeps anything their deletion emits from reaching the handlers,
    // which use those members and the model.
    for (QWidget* dialog :
         {static_cast<QWidget*>(m_confirmation.data()), static_cast<QWidget*>(m_history.data())}) {
        if (dialog) {
            dialog->disconnect(this);
            delete dialog;
        }
    }
}

void RoutinesView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events also come when a minimised window is restored, so this can run more than once
    // per visit.
    m_page.appear();
}

// Found by type, which relies on each row holding a single RoutineRowButton.
QList<RoutineRowButton*> RoutinesView::rows() const
{
    QList<RoutineRowButton*> found;
    for (QWidget* row : m_rowWidgets)
        found.append(row->findChild<RoutineRowButton*>());
    return found;
}

DesignSystem::AppIconButton* RoutinesView::deleteButton(int row) const
{
    // Expects a row of zero or more; one past the end gives null.
    return row < m_rowWidgets.size()
               ? m_rowWidgets.at(row)->findChild<DesignSystem::AppIconButton*>()
               : nullptr;
}

void RoutinesView::refresh()
{
    m_ritualsOff->setVisible(m_page.holdsRoutineNotifications());
    rebuildRows();
    refreshSidebar();
    // Both confirmations share one pointer, so only one is up at a time and discarding goes first.
    // A deletion still pending then waits for a later refresh.
    if (m_page.confirmsDiscard() && !m_confirmation)
        presentDiscardConfirmation();
    else if (m_page.pendingDeletion() && !m_confirmation)
        presentDeletionConfirmation();
    if (m_page.showingHistory() && !m_history)
        presentHistory();
}

void RoutinesView::rebuildRows()
{
    const QList<Routine>& routines = m_page.routines();
    const std::optional<Routine>& open = m_page.session().selected();
    // Rows are reused by position. Going from five routines to three deletes the last two widgets,
    // and going from three to four appends one; the loop at the end then rewrites them all, so a
    // routine that moved simply appears in another widget.
    while (m_rowWidgets.size() > routines.size())
        delete m_rowWidgets.takeLast();
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_rows);
    while (m_rowWidgets.size() < routines.size()) {
        const int index = int(m_rowWidgets.size());
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        auto* text = new RoutineRowButton;
        // Asks the button for its routine at the click, since the row may show a different one by
        // then than when it was made.
        connect(text, &QAbstractButton::clicked, this,
                [this, text] { m_page.requestEdit(text->routine()); });
        layout->addWidget(text, 1);
        // The captured index stays right because rows are only added and removed at the end. The
        // routine is looked up at the click, and value() gives a default Routine if the index is
        // no longer in the list.
        layout->addWidget(new DesignSystem::AppIconButton(
            QStringLiteral("Excluir"), QStringLiteral("trash"), deleteOptions(true),
            [this, index] { m_page.requestDeletion(m_page.routines().value(index)); }));
        m_rows->addWidget(row);
        m_rowWidgets.append(row);
    }
    for (qsizetype i = 0; i < routines.size(); ++i) {
        const Routine& routine = routines.at(i);
        QWidget* row = m_rowWidgets.at(i);
        // Matched by id alone, so the row stays selected when other fields of the two copies
        // differ.
        row->findChild<RoutineRowButton*>()->setRoutine(routine, m_page.summary(routine),
                                                        open && open->id == routine.id);
        // The widget may have shown another routine before, so the button's state and texts are
        // set again each time.
        auto* trash = row->findChild<DesignSystem::AppIconButton*>();
        const bool deletable = !RoutinesPageModel::isSystemRoutine(routine);
        trash->setOptions(deleteOptions(deletable));
        trash->setAccessibleName(QStringLiteral("Excluir ") + routine.name);
        trash->setToolTip(QStringLiteral("Excluir ") + routine.name);
    }
}

// A new sidebar for every routine opened, so each starts with its own state. The old one goes
// once control is back in the event loop: its own "Salvar" or "Fechar" may be what closed it.
void RoutinesView::refreshSidebar()
{
    const std::optional<Routine>& open = m_page.session().selected();
    m_split->setPresented(open.has_value());
    if (!open) {
        // The pointer is emptied in the same step, so sidebar() gives null at once although the
        // widget lives a little longer. When no sidebar was up, dropLater receives null.
        m_leaving.dropLater(std::exchange(m_sidebar, nullptr).data());
        m_sidebarRoutineID.clear();
        return;
    }
    // Refresh runs on every model change; rebuilding for the same routine would reset the
    // sidebar's state each time.
    if (m_sidebar && m_sidebarRoutineID == open->id)
        return;
    m_leaving.dropLater(std::exchange(m_sidebar, nullptr).data());
    m_sidebar = new RoutineDetailSidebar(m_page);
    m_sidebarRoutineID = open->id;
    m_detail->layout()->addWidget(m_sidebar);
    DesignSystem::showLaidOutChildren(*m_detail->layout());
}

// Window-modal, so the page stays responsive behind it; any way of closing it answers.
void RoutinesView::presentDiscardConfirmation()
{
    m_confirmation = new QMessageBox(QMessageBox::Warning, RoutinesPageModel::discardTitle,
                                     RoutinesPageModel::discardTitle, QMessageBox::NoButton, this);
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation->setInformativeText(RoutinesPageModel::discardMessage);
    QPushButton* discard = m_confirmation->addButton(RoutinesPageModel::discardConfirmTitle,
                                                     QMessageBox::DestructiveRole);
    m_confirmation->addButton(RoutinesPageModel::discardCancelTitle, QMessageBox::RejectRole);
    connect(m_confirmation, &QMessageBox::finished, this, [this, discard] {
        // Only a click on the discard button confirms; Escape or closing the box counts as
        // carrying on with the edit.
        const bool confirmed = m_confirmation && m_confirmation->clickedButton() == discard;
        // The closing box still exists here. Were the pointer left set, a refresh caused by the
        // answer could not open the next confirmation.
        m_confirmation = nullptr;
        confirmed ? m_page.discardChanges() : m_page.continueEditing();
    });
    m_confirmation->open();
}

void RoutinesView::presentDeletionConfirmation()
{
    m_confirmation = new QMessageBox(QMessageBox::Warning, RoutinesPageModel::deletionTitle,
                                     RoutinesPageModel::deletionTitle, QMessageBox::NoButton, this);
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation->setInformativeText(m_page.deletionMessage());
    QPushButton* remove =
        m_confirmation->addButton(QStringLiteral("Excluir"), QMessageBox::DestructiveRole);
    m_confirmation->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    connect(m_confirmation, &QMessageBox::finished, this, [this, remove] {
        const bool confirmed = m_confirmation && m_confirmation->clickedButton() == remove;
        m_confirmation = nullptr;
        if (confirmed)
            m_page.confirmDeletion();
        // Runs on both paths: "Excluir" deletes and then dismisses, "Cancelar" only dismisses.
        m_page.dismissDeletion();
    });
    m_confirmation->open();
}

void RoutinesView::presentHistory()
{
    m_history = new RoutineHistorySheet(m_page.defaults(), m_page.clock(), this);
    connect(m_history, &QDialog::finished, this, [this] {
        m_history = nullptr;
        // While the model still asks for the history and no sheet is held, any refresh would open
        // it again.
        m_page.setShowingHistory(false);
    });
    m_history->open();
}

RoutineDetailSidebar* RoutinesView::sidebar() const
{
    return m_sidebar;
}

RoutineHistorySheet* RoutinesView::historySheet() const
{
    return m_history;
}

#include "moc_RoutinesView.cpp"
