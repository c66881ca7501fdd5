// The detail column of one app on the activity page: its logo, name and window, its figures
// in the window and since tracking began, the rules that touched it, the session bar with
// "Unificar selecionadas" and "Organizar", and its session group cards.
#pragma once

#include "ActivityScreens/ActivityAppAnalytics.h"

#include <QWidget>
#include <memory>

class ActivityAppDetailModel;
class ActivitySegment;
class QLabel;
class QListView;
class QMenu;
class ItemRowListModel;
class QVBoxLayout;
namespace DesignSystem {
class AppActionButton;
class ToastMessage;
} // namespace DesignSystem

class ActivityAppDetailView final : public QWidget {
public:
    explicit ActivityAppDetailView(std::unique_ptr<ActivityAppDetailModel> detail,
                                   QWidget* parent = nullptr);
    ~ActivityAppDetailView() override;

    ActivityAppDetailModel& detail() const { return *m_detail; }
    QListView* sessions() const { return m_sessions; }
    DesignSystem::AppActionButton* unifyButton() const { return m_unify; }
    DesignSystem::AppActionButton* organiseButton() const { return m_organise; }
    QMenu* organiseMenu() const { return m_organiseMenu; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void chooseTask(ActivitySegment* segment, const QPoint& at);
    void confirmRemoval(ActivitySegment* segment);

    std::unique_ptr<ActivityAppDetailModel> m_detail;
    QList<ActivitySessionDisplayGroup> m_groups;
    QWidget* m_logoSlot;
    QLabel* m_name;
    QLabel* m_window;
    QVBoxLayout* m_figures;
    DesignSystem::AppActionButton* m_unify;
    DesignSystem::AppActionButton* m_organise;
    QMenu* m_organiseMenu;
    QLabel* m_noSessions;
    QListView* m_sessions;
    ItemRowListModel* m_rows;
    DesignSystem::ToastMessage* m_toast;
    QString m_logoKey;
};
