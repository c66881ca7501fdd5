// The routines page: the header with "Histórico" and "Nova rotina", one row per routine (its
// text opens it in the editor, its trash button deletes a routine of the user's behind a
// confirmation), above them the note that says why they do not notify, and, while a routine is
// open, the editor sidebar beside the list. The discard and delete confirmations and the history
// sheet are window-modal. The list is read again each time the page comes on screen.
#pragma once

#include "Screens/Widgets/LeavingDetails.h"

#include <QPointer>
#include <QWidget>

#include <QMessageBox>
class QVBoxLayout;
class RoutineDetailSidebar;
class RoutineHistorySheet;
class RoutineRitualsOffNote;
class RoutineRowButton;
class RoutinesPageModel;
namespace DesignSystem {
class AppDetailSplitView;
class AppIconButton;
} // namespace DesignSystem

class RoutinesView final : public QWidget {
    Q_OBJECT
public:
    explicit RoutinesView(RoutinesPageModel& page, QWidget* parent = nullptr);
    ~RoutinesView() override;

    RoutinesPageModel& page() const { return m_page; }
    void refresh();

    QList<RoutineRowButton*> rows() const;
    DesignSystem::AppIconButton* deleteButton(int row) const;
    RoutineDetailSidebar* sidebar() const;
    // Why the routines do not notify, while the switch keeps them from it.
    RoutineRitualsOffNote* ritualsOffNote() const { return m_ritualsOff; }
    RoutineHistorySheet* historySheet() const;
    QMessageBox* confirmation() const { return m_confirmation; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildRows();
    void refreshSidebar();
    void presentDiscardConfirmation();
    void presentDeletionConfirmation();
    void presentHistory();

    RoutinesPageModel& m_page;
    RoutineRitualsOffNote* m_ritualsOff = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QList<QWidget*> m_rowWidgets;
    QWidget* m_detail = nullptr;
    DesignSystem::AppDetailSplitView* m_split = nullptr;
    QPointer<RoutineDetailSidebar> m_sidebar;
    QString m_sidebarRoutineID;
    LeavingDetails m_leaving;
    QPointer<QMessageBox> m_confirmation;
    QPointer<RoutineHistorySheet> m_history;
};
