// The model's reaction switches and its replacement of posts and comments with what the
// backend answered.
#include "Forum/ForumPresentationModel.h"
#include "Platform/Core/Result.h"

#include "Forum/ForumAwait.h"

using ForumAwait::Answer;
using ForumAwait::Completion;
using ForumAwait::onReply;

namespace {

// Works on its own copy of the summary, so the caller keeps the state from before the switch.
// toggleReaction needs this, because it holds that earlier state as the one to go back to.
ForumReactionSummary changing(ForumReactionSummary summary, ForumReactionType type, bool isActive)
{
    // A reference into the copy, so the write below lands in the chosen count. Every type but
    // `useful` is counted as support.
    qint64& count = type == ForumReactionType::useful ? summary.usefulCount : summary.supportCount;
    if (isActive)
        summary.selected.insert(type);
    else
        summary.selected.erase(type);
    // The floor matters when the count lags behind the selection: switching off at 0 gives max(0,
    // 0 - 1) = 0, not -1. From 3, switching on gives 4 and switching off gives 2.
    count = std::max<qint64>(0, count + (isActive ? 1 : -1));
    return summary;
}

} // namespace

// Looks in the feed first and then in the open post. An absent result means the model holds no
// copy of the target, and toggleReaction then falls back on the summary the screen passed in.
std::optional<ForumReactionSummary>
ForumPresentationModel::currentReactionSummary(const ForumTarget& target) const
{
    switch (target.kind) {
    case ForumTargetKind::post:
        for (const ForumPost& post : m_posts)
            if (post.id == target.id)
                return post.counters.reactions;
        if (m_selectedDetail && m_selectedDetail->post.id == target.id)
            return m_selectedDetail->post.counters.reactions;
        return std::nullopt;
    // Comments are held only by the open post, so with no post open there is nothing to find.
    case ForumTargetKind::comment:
        if (m_selectedDetail)
            for (const ForumComment& comment : m_selectedDetail->comments)
                if (comment.id == target.id)
                    return comment.reactions;
        return std::nullopt;
    case ForumTargetKind::profile:
        return std::nullopt;
    }
    return std::nullopt;
}

// Writes the summary into every copy the model holds. A post can sit in the feed and be open at
// once, and updating one copy alone would leave the two screens showing different counts.
void ForumPresentationModel::applyReactionSummary(const ForumReactionSummary& summary,
                                                  const ForumTarget& target)
{
    if (target.kind == ForumTargetKind::post) {
        const auto held = std::find_if(m_posts.begin(), m_posts.end(),
                                       [&](const ForumPost& post) { return post.id == target.id; });
        if (held != m_posts.end())
            held->counters.reactions = summary;
        if (m_selectedDetail && m_selectedDetail->post.id == target.id)
            m_selectedDetail->post.counters.reactions = summary;
    } else if (target.kind == ForumTargetKind::comment && m_selectedDetail) {
        for (ForumComment& comment : m_selectedDetail->comments)
            if (comment.id == target.id) {
                comment.reactions = summary;
                break;
            }
    }
    notify();
}

QFuture<void> ForumPresentationModel::toggleReaction(const ForumTarget& target,
                                                     ForumReactionType type,
                                                     const ForumReactionSummary& current)
{
    // The model's own copy wins over `current`, which the screen may have read before an earlier
    // switch. On two quick taps the second sees the type already selected and so switches it off.
    const ForumReactionSummary previous = currentReactionSummary(target).value_or(current);
    const bool isActive = !previous.selected.contains(type);
    const TargetKey key{target.kind, target.id};
    ReactionFlight& flight = m_reactionFlights[key];
    // Only the first switch in flight may record this. With another one pending, `previous` is
    // already an optimistic summary that the backend has not confirmed.
    if (flight.inFlight == 0)
        flight.confirmed = previous;
    ++flight.inFlight;
    // Tickets come from one counter shared by all targets and only grow, so comparing with
    // `latest` tells whether another switch of this target was made since.
    const quint64 ticket = flight.latest = ++m_reactionTickets;
    applyReactionSummary(changing(previous, type, isActive), target);

    Completion<void> done;
    const ForumReactionSummary optimistic = changing(previous, type, isActive);
    onReply(
        m_repository.setReaction(target, type, isActive, QUuid::createUuid()), this,
        [this, target, key, ticket, optimistic, done](const Answer<ForumReactionSummary>* answer) {
            // Looked up again by key, since the reference taken when the switch started must not
            // be carried into a later callback. The entry still exists, because this switch is
            // counted in `inFlight`.
            ReactionFlight& flight = m_reactionFlights[key];
            const bool isLatest = flight.latest == ticket;
            if (answer && answer->ok()) {
                // Recorded even for an earlier switch, so a later failure goes back to the newest
                // confirmed state. Say 3 is shown: switching on shows 4, switching off shows 3
                // again. If the first is confirmed with 4 and the second fails, 4 is restored.
                flight.confirmed = answer->value();
                // An answer equal to what this switch showed is not applied again, so an earlier
                // switch confirmed as expected leaves the display of a later one alone.
                if (answer->value() != optimistic)
                    applyReactionSummary(answer->value(), target);
            } else {
                // Only the latest switch may restore: an earlier one failing late must
                // not undo what a later switch showed or the backend answered it.
                if (isLatest)
                    applyReactionSummary(flight.confirmed, target);
                say(ForumAwait::failureText(answer));
            }
            // Must stay the last use of `flight`, as erasing the entry ends the reference. With
            // the entry gone, the next switch starts from a fresh confirmed summary.
            if (--flight.inFlight == 0)
                m_reactionFlights.erase(key);
            done.finish();
        });
    return done.future();
}

void ForumPresentationModel::replacePost(const ForumPost& post, bool insertsAtFront)
{
    // Checked before anything is stored: a post that has become unreadable for this session must
    // leave both places, not be refreshed in them.
    if (isUnreadable(post)) {
        removePosts(post.id);
        if (openPostID() == post.id)
            clearOpenDetail();
        notify();
        return;
    }
    const auto held = std::find_if(m_posts.begin(), m_posts.end(),
                                   [&](const ForumPost& loaded) { return loaded.id == post.id; });
    // A loaded post keeps its place in the feed. One that is not loaded is added only on request,
    // so opening or editing a post outside the current filter does not push it into the list. The
    // open post is not updated here; savePost does that itself.
    if (held != m_posts.end())
        *held = post;
    else if (insertsAtFront)
        m_posts.insert(m_posts.begin(), post);
    notify();
}

// Changes the comment in place and keeps the order. If the post was closed or another one opened
// meanwhile, nothing matches and no change is signalled.
void ForumPresentationModel::replaceComment(const ForumComment& comment)
{
    if (!m_selectedDetail)
        return;
    for (ForumComment& held : m_selectedDetail->comments)
        if (held.id == comment.id) {
            held = comment;
            notify();
            return;
        }
}
