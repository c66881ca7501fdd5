// The inbox page: the header with "Boletim" and "Atualizar", the search field, category chips
// and assistant board, and the message list (or the text that stands in for it), drawn from the
// page model, with the failure of a load that kept earlier rows above them; rows, chips, cards
// and menus hand the user's intents back to it. The unsubscribe
// confirmation and the action toast belong here too.
#pragma once

#include "Inbox/InboxPageModel.h"

#include <QPointer>
#include <QWidget>

class EmailRowDelegate;
class InboxMessageListModel;
class InboxVelmoBoard;
class InboxPageModel;
class QLabel;
class QListView;
class QMessageBox;
class QStackedWidget;
namespace DesignSystem {
class AppActionButton;
class FlowLayout;
class StyledButton;
class AppSearchField;
class ToastMessage;
} // namespace DesignSystem

class InboxView final : public QWidget {
    Q_OBJECT
public:
    explicit InboxView(InboxPageModel& model, QWidget* parent = nullptr);

    QListView* list() const { return m_list; }
    InboxMessageListModel* rows() const { return m_rows; }
    InboxVelmoBoard* board() const { return m_board; }
    // Above the rows while some are kept from before a failed load.
    QLabel* refreshFailure() const { return m_refreshFailure; }
    // Puts the list's current row on the message, or on none.
    void showSelection(const std::optional<QString>& messageID);

signals:
    void briefingRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void refreshChips();
    DesignSystem::StyledButton* makeChip(const InboxPageModel::Chip& chip, bool isUnread);
    void orderTabs();
    void refreshConfirmation();
    void openMenu(const QPoint& position);

    InboxPageModel& m_model;
    DesignSystem::AppActionButton* m_briefing;
    DesignSystem::AppActionButton* m_refresh;
    QWidget* m_filters;
    DesignSystem::AppSearchField* m_search;
    DesignSystem::FlowLayout* m_chips;
    struct ShownChip {
        InboxPageModel::Chip chip;
        bool isUnread = false;
        DesignSystem::StyledButton* button = nullptr;
    };
    QList<ShownChip> m_shownChips; // the unread chip, then the categories', in Tab order
    InboxVelmoBoard* m_board;
    QStackedWidget* m_content;
    QListView* m_list;
    QLabel* m_standIn;
    QLabel* m_refreshFailure;
    InboxMessageListModel* m_rows;
    EmailRowDelegate* m_delegate;
    DesignSystem::ToastMessage* m_toast;
    QPointer<QMessageBox> m_confirmation;
    // While the view copies the model into the list, the list's own current-row change is not
    // the user's choice and must not select a message back in the model.
    bool m_isRefreshing = false;
    // While the page hides, the model's answer to `disappear` is not drawn: the window may be
    // closing around the page.
    bool m_isHiding = false;
    // Whether the menu being asked for comes from a click rather than the menu key.
    bool m_menuByPointer = false;
};
