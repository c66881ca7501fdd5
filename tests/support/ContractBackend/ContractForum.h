// The contract backend's forum: the feed (bug reports only to those who may read them, blocked
// members left out), posts and comments with their versions and edit windows, reactions,
// reports, blocks, and moderation (queue, context, commands with their history), each refused
// without the caller's capability; cases about bug reports only to those who may read them. A
// deleted post or comment, and all of a deleted account's, keeps only its deletion record.
#pragma once

#include "ContractAccounts.h"

#include <map>
#include <vector>

namespace ContractBackend {

class Forum {
public:
    static constexpr qint64 editWindowSeconds = 43200;
    // What a deletion leaves of a post or comment, for every reader: its record, not its text
    // or its author's name.
    static inline const QString deletedPostTitle = QStringLiteral("Publicação excluída");
    static inline const QString deletedPostBody =
        QStringLiteral("Este conteúdo foi excluído por quem publicou.");
    static inline const QString deletedCommentBody =
        QStringLiteral("Este comentário foi excluído por quem publicou.");
    static inline const QString deletedAuthorName = QStringLiteral("Membro do Fórum");

    Forum(Accounts& accounts, const Platform::Clock& clock);

    std::optional<TestSupport::ScriptedReply> handle(Call& call);

    // A post straight into the store, as another member wrote it earlier.
    Post& seedPost(const Member& author, const QString& category, const QString& title,
                   const QString& body);
    // A comment on `post` straight into the store, as `author` wrote it earlier.
    Comment& seedComment(const Member& author, const Post& post, const QString& body);
    // A report straight into the queue, as `reporter` sent it earlier.
    Report& seedReport(const Member& reporter, const QString& targetKind, const QUuid& targetID,
                       const QString& reason, const QString& details);
    // A deleted account's posts and comments become deletion records.
    void deleteContentOf(const QUuid& author);
    Post* post(const QUuid& id);
    Comment* comment(const QUuid& id);
    std::vector<const Post*> postsBy(const QUuid& author) const;
    std::vector<const Comment*> commentsBy(const QUuid& author) const;

private:
    std::optional<TestSupport::ScriptedReply> content(Call& call);
    std::optional<TestSupport::ScriptedReply> moderation(Call& call);
    TestSupport::ScriptedReply feed(const Call& call);
    TestSupport::ScriptedReply createPost(const Call& call);
    TestSupport::ScriptedReply changePost(const Call& call, Post& post);
    TestSupport::ScriptedReply createComment(const Call& call, Post& post);
    TestSupport::ScriptedReply changeComment(const Call& call, Comment& comment);
    TestSupport::ScriptedReply react(const Call& call);
    TestSupport::ScriptedReply report(const Call& call);
    TestSupport::ScriptedReply act(const Call& call, Report& report);

    bool isVisible(const Post& post, const Member* reader) const;
    std::optional<TestSupport::ScriptedReply> contentRefusal(const Call& call) const;
    // Only the author edits or deletes, while the item stands, quoting its version, within the
    // edit window.
    std::optional<TestSupport::ScriptedReply> editRefusal(const Call& call, const QUuid& author,
                                                          bool gone, qint64 version,
                                                          const QDateTime& createdAt) const;
    static void recordDeletion(Post& post);
    static void recordDeletion(Comment& comment);
    Platform::JsonValue authorJson(const QUuid& author, const QString& status) const;
    Platform::JsonValue postJson(const Post& post, const Member* reader) const;
    Platform::JsonValue commentJson(const Comment& comment, const Member* reader) const;
    Platform::JsonValue reactionsJson(const Reactions& reactions, const Member* reader) const;
    Platform::JsonValue detailJson(const Post& post, const Member* reader) const;
    Platform::JsonValue caseJson(const Report& report);
    qint64 targetVersion(const Report& report);
    // The post a report is about, or the post of the reported comment.
    Post& reportedPost(const Report& report);
    // A case about a private bug report exists only for those who may read bug reports.
    bool isReadableCase(const Report& report, const Member* reader);

    Accounts& m_accounts;
    const Platform::Clock& m_clock;
    std::map<QUuid, Post> m_posts;
    std::map<QUuid, Comment> m_comments;
    // The order the comments were written in, which a post's detail lists them by.
    std::vector<QUuid> m_commentOrder;
    std::vector<QUuid> m_postOrder;
    std::map<QUuid, Report> m_reports;
    std::vector<QUuid> m_reportOrder;
    std::vector<Platform::JsonValue> m_audit;
};

} // namespace ContractBackend
