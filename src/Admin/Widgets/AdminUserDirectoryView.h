// The owner-only screen of registered forum profiles: the header with "Atualizar", the content
// the model's phase chooses (progress, the table with its footer, or a placeholder), the
// model's message, and the detail sheet while a profile is selected. It draws the screen's
// state and sends every action to it; the screen loads and refreshes while this is shown.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class AdminUserDirectoryDetailView;
class AdminUserDirectoryScreen;
class AdminUserDirectoryTable;
class AdminUserDirectoryTableView;
class QStackedWidget;
class QVBoxLayout;
namespace DesignSystem {
class AppActionButton;
class TintedLabel;
} // namespace DesignSystem

class AdminUserDirectoryView final : public QWidget {

public:
    AdminUserDirectoryView(AdminUserDirectoryScreen& screen,
                           std::function<void(const QUuid&)> openForumPost,
                           QWidget* parent = nullptr);
    ~AdminUserDirectoryView() override;

    AdminUserDirectoryTableView* table() const { return m_tableView; }
    // Null while no profile is open.
    AdminUserDirectoryDetailView* detail() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void refreshFailure(const QString& text);
    void followSelection();
    QWidget* tableArea();

    AdminUserDirectoryScreen& m_screen;
    std::function<void(const QUuid&)> m_openForumPost;
    AdminUserDirectoryTable* m_table;
    AdminUserDirectoryTableView* m_tableView = nullptr;
    QWidget* m_syntheticNote;
    QStackedWidget* m_content;
    QWidget* m_loading;
    QWidget* m_loaded;
    QWidget* m_empty;
    QWidget* m_forbidden;
    QWidget* m_failure;
    QVBoxLayout* m_failureHolder;
    QString m_failureText;
    DesignSystem::TintedLabel* m_count = nullptr;
    DesignSystem::AppActionButton* m_loadMore = nullptr;
    DesignSystem::TintedLabel* m_message;
    QPointer<AdminUserDirectoryDetailView> m_detail;
};
