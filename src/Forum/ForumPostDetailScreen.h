// The post detail's decisions and presentation state, apart from its widgets: which display the
// model's detail phase gives for this screen's post, what the post and each comment may offer
// (from the session, whether an offline copy is shown, the content's own state and the edit
// window), which of the four composer states shows, the composer's text and key, and which
// sheet or confirmation is up with which item. Everything it changes goes through the model.
//
// The host makes one screen per selected post. The load runs each time the screen is shown; a
// reply to an older load is dropped by the model. The edit windows of the post and its comments
// wake the screen as each closes (`editWindowsChanged`), with no user action.
#pragma once

#include "Forum/ForumCommentActions.h"
#include "Forum/ForumPresentationModel.h"
#include "Forum/ForumRefreshSchedule.h"
#include "Forum/ForumTextCounter.h"

#include <QObject>
#include <functional>

// A report asked for a post or a comment; a new id every time, so the same target twice opens
// a new sheet.
struct ForumReportContext {
    QUuid id;
    ForumTarget target;
    // What names the target in the report sheet.
    QString description;
};

// What a comment's row may offer, as the detail decides it; the row adds the tests that depend
// on the comment's own state.
struct ForumCommentRowFlags {
    bool isReply = false;
    bool isOwnComment = false;
    bool canEdit = false;
    bool canDelete = false;
    bool canReact = false;
    bool canReply = false;
    bool canReport = false;
    bool canBlock = false;

    ForumCommentActionFlags actions() const
    {
        return {isOwnComment, canEdit, canDelete, canReport, canBlock};
    }
    bool operator==(const ForumCommentRowFlags&) const = default;
};

class ForumPostDetailScreen final : public QObject {
    Q_OBJECT

public:
    enum class Display {
        loading,
        permission,
        failure,
        // The post: `matchingDetail()` with `isOffline()` telling which copy.
        content,
        unavailable,
        unavailableOffline,
    };
    enum class ComposerArea { locked, closed, composer, notice };

    // `close`: asks the host to close the detail column.
    ForumPostDetailScreen(ForumPresentationModel& model, const QUuid& postID,
                          const Platform::Clock& clock, Platform::Timers& timers,
                          std::function<void()> close, QObject* parent = nullptr);

    ForumPresentationModel& model() const { return m_model; }
    const QUuid& postID() const { return m_postID; }
    QDateTime now() const;

    // The screen appears: its load starts. A retry is a new full load.
    void shown();
    void retry();

    Display display() const;
    // The model's open post when it is this screen's post.
    const ForumPostDetail* matchingDetail() const;
    bool isOffline() const;

    // What the post offers, and whether its reactions act.
    ForumPostActionFlags postActions(const ForumPost& post, bool offline,
                                     const QDateTime& now) const;
    bool postReactionsEnabled(const ForumPost& post, bool offline) const;
    ForumCommentRowFlags commentRow(const ForumComment& comment, bool isReply,
                                    const ForumPost& post, bool offline,
                                    const QDateTime& now) const;
    // The post's link as it may be shown and opened; none when the policy refuses it.
    static std::optional<QUrl> shownLink(const ForumPost& post);

    // Locked, closed to comments, the composer, or the notice of why the session cannot comment.
    ComposerArea composerArea(const ForumPost& post) const;
    QString composerNoticeTitle() const;
    QString composerNoticeMessage() const;

    // The composer of new top-level comments.
    const QString& commentText() const { return m_commentText; }
    void setCommentText(const QString& text);
    const QUuid& commentIdempotencyKey() const { return m_commentIdempotencyKey; }
    bool isSendingComment() const { return m_isSendingComment; }
    ForumTextCounter commentCounter() const;
    std::optional<QString> commentFieldDisabledReason(bool offline) const;
    std::optional<QString> sendDisabledReason(bool offline) const;
    void sendComment(const QUuid& postID);

    // The content's actions.
    void react(const ForumPost& post, ForumReactionType type);
    void react(const ForumComment& comment, ForumReactionType type);
    void editPost(const ForumPost& post);
    void requestDeletion(const ForumPost& post);
    void requestReport(const ForumPost& post);
    void replyTo(const ForumComment& comment);
    void editComment(const ForumComment& comment);
    void requestDeletion(const ForumComment& comment);
    void requestReport(const ForumComment& comment);
    void requestBlock(const ForumPublicAuthor& author);

    const std::optional<ForumPost>& editingPost() const { return m_editingPost; }
    const std::optional<ForumComment>& editingComment() const { return m_editingComment; }
    const std::optional<ForumComment>& replyingTo() const { return m_replyingTo; }
    const std::optional<ForumReportContext>& reportContext() const { return m_reportContext; }
    const std::optional<ForumPost>& postPendingDeletion() const { return m_postPendingDeletion; }
    const std::optional<ForumComment>& commentPendingDeletion() const
    {
        return m_commentPendingDeletion;
    }
    const std::optional<ForumPublicAuthor>& authorPendingBlock() const
    {
        return m_authorPendingBlock;
    }

    // The sheets' work, each for the item its sheet was made with.
    QFuture<bool> savePost(const ForumPostDraft& draft, const std::optional<ForumPost>& editing);
    QFuture<bool> saveComment(const ForumComment& comment, const QString& body);
    QFuture<bool> saveReply(const ForumComment& replied, const QString& body, const QUuid& key);
    QFuture<bool> submitReport(const ForumReportContext& context, const ForumReportDraft& draft);
    static QString replyTitle(const ForumComment& replied);
    void dismissPostEditor();
    void dismissCommentEditor();
    void dismissReply();
    void dismissReport();

    // The confirmations; any way of closing one clears its item.
    void confirmPostDeletion();
    void confirmCommentDeletion();
    void confirmBlock();
    void cancelConfirmation();
    QString blockButtonTitle() const;

signals:
    void changed();
    void editWindowsChanged();

private:
    void rearmEditWindows();
    template <class Item> void present(std::optional<Item>& slot, const Item& item);

    ForumPresentationModel& m_model;
    QUuid m_postID;
    const Platform::Clock& m_clock;
    std::function<void()> m_close;
    ForumRefreshSchedule m_editWindows;

    QString m_commentText;
    QUuid m_commentIdempotencyKey = QUuid::createUuid();
    bool m_isSendingComment = false;
    std::optional<ForumPost> m_editingPost;
    std::optional<ForumComment> m_editingComment;
    std::optional<ForumComment> m_replyingTo;
    std::optional<ForumReportContext> m_reportContext;
    std::optional<ForumPost> m_postPendingDeletion;
    std::optional<ForumComment> m_commentPendingDeletion;
    std::optional<ForumPublicAuthor> m_authorPendingBlock;
};
