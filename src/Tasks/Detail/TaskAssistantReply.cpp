/*
 * Sends a comment to the assistant skill and stores the answer as a task comment plus a notice.
 * `request` copies the task's texts and takes snapshots of the skill and the account, then the
 * continuation compares them all with the present before it writes. The request ID ties an answer
 * to the latest request: a new request or `reset` replaces it, so an older answer neither writes
 * nor touches the thinking state.
 */
#include "Tasks/Detail/TaskAssistantReply.h"

#include "Commands/WriteGate.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskComment.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Tasks/Detail/LiveTaskLookup.h"

#include <chrono>

using Assistant::VelmoSkill;

namespace {

constexpr std::chrono::seconds assistantReplyLimit{25};

} // namespace

TaskAssistantReply::TaskAssistantReply(ScreenContext& context, Services services, QObject* parent)
    : QObject(parent), m_context(&context), m_services(std::move(services))
{
    if (m_services.skills)
        connect(m_services.skills, &Assistant::VelmoSkillControl::skillChanged, this,
                &TaskAssistantReply::changed);
}

bool TaskAssistantReply::canReply() const
{
    // The order matters: `skills` must be known to be set before it is asked anything. A missing
    // `generate` also means no reply.
    return m_services.skills && m_services.generate &&
           m_services.skills->isEnabled(VelmoSkill::taskComments) &&
           m_services.skills->state(VelmoSkill::taskComments).kind() !=
               Assistant::VelmoSkillState::Kind::unavailable;
}

QString TaskAssistantReply::statusLine() const
{
    if (!m_services.skills)
        return Assistant::VelmoSkillState::unavailable().message();
    return m_services.skills->state(VelmoSkill::taskComments).message();
}

QString TaskAssistantReply::commentPlaceholder() const
{
    return canReply() ? QStringLiteral("Comente para salvar infos ou falar com a IA...")
                      : QStringLiteral("Comente para salvar infos...");
}

void TaskAssistantReply::request(IssueTask& task, const QString& comment,
                                 std::function<bool()> stillPresented)
{
    if (!canReply())
        return;
    m_cancel.cancel();
    // A cancelled source can't serve again, so each request gets a fresh one; reusing the old one
    // would start the new request already cancelled.
    m_cancel = Platform::CancellationSource();
    m_requestID = QUuid::createUuid();
    const QUuid requestID = m_requestID;
    const QUuid epoch = m_services.skills->snapshot(VelmoSkill::taskComments);
    const QString stableID = task.stableID();
    // The texts are copied as they stand now, both to put the question and to notice later edits
    // to the task.
    const Question question{task.title(), task.detail(), rawValue(task.executionStatus()), comment};
    const auto generation = LocalAccountLifecycle::snapshot();
    m_thinking = true;
    emit changed();
    const Platform::CancellationToken token = m_cancel.token();
    m_services.skills
        ->run<QString>(VelmoSkill::taskComments, std::nullopt, assistantReplyLimit,
                       m_services.generate(question), token)
        .then(this, [this, token, requestID, epoch, stableID, question, generation,
                     stillPresented](const std::optional<QString>& reply) {
            // Looks the task up again by ID, since the record may have been deleted during the
            // wait. A context that is gone also gives no task, so `usable` implies that
            // `m_context` is still set.
            IssueTask* current = liveTaskWithStableID(m_context, stableID);
            // One mismatch discards the reply. If the title was "Login" when asked and is "Login
            // page" now, the answer is about an older text and nothing is stored.
            const bool usable =
                !token.isCancelled() && stillPresented() && m_requestID == requestID && current &&
                current->title() == question.title && current->detail() == question.detail &&
                rawValue(current->executionStatus()) == question.status &&
                LocalAccountLifecycle::isCurrent(generation) &&
                m_services.skills->isEnabled(VelmoSkill::taskComments) &&
                m_services.skills->snapshot(VelmoSkill::taskComments) == epoch;
            if (usable && reply) {
                const QDateTime now = m_context->clock().now();
                const QString text = reply->trimmed();
                const QString title = (QStringLiteral("O Velmo respondeu em \"") +
                                       current->title() + QLatin1Char('"'))
                                          .trimmed();
                (void)m_context->writeGate().runReportingInline([&](Store::ModelContext& store) {
                    // A reply of only spaces adds no comment, but the notice is still stored, with
                    // an empty text.
                    if (!text.isEmpty())
                        store.insert(
                            std::make_unique<TaskComment>(text, LogActor::assistant, now, current));
                    store.insert(std::make_unique<AppNotification>(
                        title, text, AppNotificationSource::velmo, now, false));
                });
            }
            // Checked apart from `usable`: a current request that failed or was rejected must
            // still end the thinking state, while a replaced one must not end that of its
            // successor.
            if (m_requestID == requestID) {
                m_thinking = false;
                emit changed();
            }
        });
}

void TaskAssistantReply::reset()
{
    // The new ID comes before the cancel, so an answer that still arrives no longer matches. The
    // continuation then leaves `m_thinking` alone, which is why it is cleared here.
    m_requestID = QUuid::createUuid();
    m_cancel.cancel();
    if (m_thinking) {
        m_thinking = false;
        emit changed();
    }
}

#include "moc_TaskAssistantReply.cpp"
