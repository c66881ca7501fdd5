// The "Fórum" destination: the page header with "Regras da comunidade" and "Criar publicação",
// the filter bar, the notices and the feed by its phase (skeleton, cards, empty, offline,
// permission, failure), then the maintainers' card. "Moderação" opens the moderation console
// for sessions that may moderate. Cards are made as the list scrolls to
// them; a card coming into view asks the model for the next page. The screen's sheets and
// confirmations open here while the screen holds their item, and the model's feedback line
// shows as a toast.
#pragma once

#include "Forum/Widgets/ForumCommunityRulesSheet.h"
#include "Forum/Widgets/ForumComposerView.h"
#include "Forum/Widgets/ForumModerationView.h"
#include "Forum/Widgets/ForumReportSheet.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <vector>

class ForumFeedNotices;
class ForumFeedScreen;
class ForumFeedSkeleton;
class ForumFilterBar;
class ForumMaintainerCTA;
class ForumPermissionNotice;
class ForumPostCard;
class QLabel;
class QScrollArea;
class QVBoxLayout;
namespace DesignSystem {
class ToastMessage;
}

class ForumView : public QWidget {

public:
    explicit ForumView(ForumFeedScreen& screen, QWidget* parent = nullptr);
    ~ForumView() override;

    ForumFilterBar* filterBar() const { return m_filterBar; }
    ForumFeedNotices* notices() const { return m_notices; }
    ForumFeedSkeleton* skeleton() const { return m_skeleton; }
    ForumPermissionNotice* permissionNotice() const { return m_permission; }
    ForumMaintainerCTA* maintainerCard() const { return m_maintainer; }
    QScrollArea* scrollArea() const { return m_scroll; }
    const std::vector<ForumPostCard*>& cards() const { return m_cards; }
    // What the phase shows besides the cards: "empty", "offline", "failure" or none.
    QWidget* placeholder() const { return m_placeholder; }
    QWidget* offlineBanner() const { return m_offlineBanner; }
    ForumComposerView* composer() const { return m_composer; }
    ForumReportSheet* reportSheet() const { return m_report; }
    ForumCommunityRulesSheet* rulesSheet() const { return m_rules; }
    ForumModerationView* moderationConsole() const { return m_moderation; }
    QWidget* moderationButton() const { return m_moderationButton; }
    QMessageBox* confirmation() const { return m_confirmation; }
    const DesignSystem::ToastMessage& toastMessage() const { return *m_toast; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void refreshContent();
    void refreshCards();
    void makeCardsInView();
    ForumPostCard* makeCard();
    void showPlaceholder(const QString& symbol, const QString& title, const QString& description,
                         bool retries);
    void refreshTimes();
    void presentSheets();
    void confirm(const QString& title, const QString& message, const QString& destructive,
                 void (ForumFeedScreen::*confirmed)(), void (ForumFeedScreen::*cancelled)());

    ForumFeedScreen& m_screen;
    QScrollArea* m_scroll;
    ForumFilterBar* m_filterBar;
    ForumFeedNotices* m_notices;
    ForumFeedSkeleton* m_skeleton;
    QWidget* m_offlineBanner;
    ForumPermissionNotice* m_permission;
    QWidget* m_placeholder = nullptr;
    QString m_placeholderKey;
    QVBoxLayout* m_placeholderSlot;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    std::vector<ForumPostCard*> m_cards;
    bool m_isListed = false;
    QLabel* m_loadingMore;
    QWidget* m_loadMore;
    ForumMaintainerCTA* m_maintainer;
    DesignSystem::ToastMessage* m_toast;
    QPointer<ForumComposerView> m_composer;
    QPointer<ForumReportSheet> m_report;
    QUuid m_reportID;
    QPointer<ForumCommunityRulesSheet> m_rules;
    QWidget* m_moderationButton;
    QPointer<ForumModerationView> m_moderation;
    QPointer<QMessageBox> m_confirmation;
};
