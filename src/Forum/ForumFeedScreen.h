// The forum feed screen's decisions and presentation state, apart from its widgets: when the
// feed loads (at once on a fresh model, otherwise 250 ms after the last change of the filter,
// on the given timers), what "Criar publicação" does for the session, which sheet or
// confirmation is up with which item, what each card may offer, and which notices show. It
// keeps presentation state only; everything it changes goes through the model.
//
// The edit windows and the relative times of the loaded posts wake the screen at their next
// change only (`editWindowsChanged`, `timesChanged`), with no user action.
#pragma once

#include "Forum/ForumPostCardFlags.h"
#include "Forum/ForumPresentationModel.h"
#include "Forum/ForumRefreshSchedule.h"

#include <QObject>
#include <chrono>
#include <functional>

class ForumAccountSession;

// A report asked for one post; a new id every time, so the same post twice opens a new sheet.
struct ForumFeedReportContext {
    QUuid id;
    ForumPost post;
};

class ForumFeedScreen final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds filterDelay{250};

    // `session`: whose change of identity reloads the feed. `requestSignIn`: opens the
    // window's sign-in sheet; none: the screen never offers sign-in.
    ForumFeedScreen(ForumPresentationModel& model, const Platform::Clock& clock,
                    Platform::Timers& timers, ForumAccountSession* session = nullptr,
                    std::function<void()> requestSignIn = {}, QObject* parent = nullptr);

    ForumPresentationModel& model() const { return m_model; }
    const Platform::Clock& clock() const { return m_clock; }

    // The screen appears (the filter task starts) and goes away (it is cancelled).
    void shown();
    void hidden();

    const std::optional<QUuid>& selectedPostID() const { return m_selectedPostID; }
    const std::optional<ForumPost>& composerPost() const { return m_composerPost; }
    bool isCreatingPost() const { return m_isCreatingPost; }
    const std::optional<ForumFeedReportContext>& reportContext() const { return m_reportContext; }
    const std::optional<ForumPost>& postPendingDeletion() const { return m_postPendingDeletion; }
    const std::optional<ForumPublicAuthor>& authorPendingBlock() const
    {
        return m_authorPendingBlock;
    }
    bool isRulesPresented() const { return m_isRulesPresented; }
    bool isModerationPresented() const { return m_isModerationPresented; }
    // "Moderação" shows only while the session may moderate.
    bool offersModeration() const { return m_model.session().capabilities.canModerate; }

    // The header's and the notices' actions.
    void requestComposer();
    void presentRules();
    void presentModeration();
    void requestSignIn();
    // A card's actions.
    void openPost(const ForumPost& post);
    // A post known by its id alone, opened from another area of the window.
    void openPost(const QUuid& postID);
    // The detail column closed or shows something else.
    void clearSelection();
    void editPost(const ForumPost& post);
    void requestDeletion(const ForumPost& post);
    void requestReport(const ForumPost& post);
    void requestBlock(const ForumPublicAuthor& author);
    void react(const ForumPost& post, ForumReactionType type);
    void cardAppeared(const ForumPost& post);
    void loadMore();
    void retry();

    // The sheets' and confirmations' outcomes; a dismissal clears what presents it.
    QFuture<bool> saveComposer(const ForumPostDraft& draft,
                               const std::optional<ForumPost>& editing);
    QFuture<bool> submitReport(const ForumReportDraft& draft);
    QFuture<bool> acceptPolicies();
    void dismissComposer();
    void dismissReport();
    void dismissRules();
    void dismissModeration();
    void confirmDeletion();
    void cancelDeletion();
    void confirmBlock();
    void cancelBlock();

    ForumPostCardFlags cardFlags(const ForumPost& post) const;
    bool showsPolicyNotice() const;
    bool shouldOfferSignIn() const;
    bool showsSignInPrompt() const;
    bool showsDemonstrationLabel() const { return m_model.session().isSyntheticFixture; }
    QString permissionTitle() const;
    QString reportTargetDescription() const;
    QString blockButtonTitle() const;

signals:
    void changed();
    void editWindowsChanged();
    void timesChanged();

private:
    void filterChanged();
    void runFilterTask();
    void rearmSchedules();
    bool offersSignIn() const { return bool(m_requestSignIn); }

    ForumPresentationModel& m_model;
    const Platform::Clock& m_clock;
    Platform::Timers& m_timers;
    std::function<void()> m_requestSignIn;
    ForumRefreshSchedule m_editWindows;
    ForumRefreshSchedule m_times;
    bool m_isShown = false;
    quint64 m_filterTask = 0;

    std::optional<QUuid> m_selectedPostID;
    std::optional<ForumPost> m_composerPost;
    bool m_isCreatingPost = false;
    std::optional<ForumFeedReportContext> m_reportContext;
    std::optional<ForumPost> m_postPendingDeletion;
    std::optional<ForumPublicAuthor> m_authorPendingBlock;
    bool m_isRulesPresented = false;
    bool m_isModerationPresented = false;
};
