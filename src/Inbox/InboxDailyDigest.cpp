/*
 * Takes a digest run through its asynchronous steps: generate records the starting state and reads
 * the accounts, lookUp serves the cache or starts the model, and finish checks the run again
 * before it shows and stores the result. m_requestID names the latest request; replacing it
 * cancels the running generation and lets older continuations see that they were overtaken.
 * Continuations use this object as their context, so they run on its thread and not after its
 * destruction. The visible state changes only through set.
 */
#include "Inbox/InboxDailyDigest.h"

#include "Assistant/InboxVelmo.h"
#include "Assistant/VelmoDigestStore.h"
#include "Assistant/VelmoSkillControl.h"
#include "Commands/WriteGate.h"
#include "Inbox/InboxConnectedAccounts.h"
#include "Inbox/InboxDigestLines.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Notices/AppNotification.h"
#include "Platform/Core/Clock.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Platform/Store/ModelContext.h"

using Assistant::VelmoDigestCacheScope;
using Assistant::VelmoInboxDigest;
using Assistant::VelmoSkill;

// What a run found when it began, shared by its continuations so that finish can compare it with
// the state at the end.
struct InboxDailyDigest::Run {
    QUuid request;
    QUuid epoch;
    LocalAccountLifecycle::Snapshot lifecycle;
    InboxDigestLines lines;
    bool hasMessages = false;
    bool force = false;
    Platform::CancellationToken token;
    // Both scopes are empty until lookUp fills them. This one has no content fingerprint and
    // serves to compare accounts; the cache scope adds the fingerprint of the lines and is the key
    // for reading and saving.
    std::optional<VelmoDigestCacheScope> accounts; // as the run began
    std::optional<VelmoDigestCacheScope> cache;
};

InboxDailyDigest::InboxDailyDigest(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    // The board says whether the model is there.
    if (m_services.assistant)
        connect(&m_services.assistant->control, &Assistant::VelmoSkillControl::availabilityChanged,
                this, &InboxDailyDigest::changed);
}

InboxDailyDigest::~InboxDailyDigest()
{
    m_running.cancel();
}

bool InboxDailyDigest::isModelAvailable() const
{
    return m_services.assistant && m_services.assistant->model.isAvailable();
}

QUuid InboxDailyDigest::replaceRequest()
{
    // The old source is cancelled before it is replaced, since afterwards this object can no
    // longer reach it. The next run then starts with a source of its own.
    m_running.cancel();
    m_running = Platform::CancellationSource();
    return m_requestID = QUuid::createUuid();
}

void InboxDailyDigest::set(std::optional<VelmoInboxDigest> digest, bool isDigesting)
{
    // Equal state emits nothing, and the members are written before the signal, so a slot that
    // reads them gets the new values.
    if (m_digest == digest && m_isDigesting == isDigesting)
        return;
    m_digest = std::move(digest);
    m_isDigesting = isDigesting;
    emit changed();
}

void InboxDailyDigest::clear()
{
    // The new request id belongs to no run, so whatever is still under way fails its check against
    // it.
    replaceRequest();
    set(std::nullopt, false);
}

void InboxDailyDigest::stop()
{
    // The digest is passed back as it is, but a stop while the model works leaves none, because
    // lookUp emptied it before asking.
    replaceRequest();
    set(m_digest, false);
}

void InboxDailyDigest::generate(bool force, const QList<InboxMessage>& messages,
                                const QSet<QString>& newsletterSenders)
{
    if (!m_services.assistant)
        return set(std::nullopt, false);
    const Assistant::VelmoSkillControl& control = m_services.assistant->control;
    // Read before the skill's switch is tested, so a change of epoch between the two shows up as a
    // mismatch in isCurrent.
    const QUuid epoch = control.snapshot(VelmoSkill::inboxDigest);
    if (!control.isEnabled(VelmoSkill::inboxDigest))
        return set(std::nullopt, false);
    auto run = std::make_shared<Run>();
    run->request = replaceRequest();
    run->epoch = epoch;
    run->lifecycle = LocalAccountLifecycle::snapshot();
    // The lines are fixed here; messages that arrive later do not alter what this run sends or the
    // key it is stored under.
    run->lines = InboxDigestLines::of(messages, newsletterSenders);
    run->hasMessages = !messages.isEmpty();
    run->force = force;
    // Must come after replaceRequest, which puts the new source in place; taken earlier, the token
    // would belong to the source just cancelled.
    run->token = m_running.token();
    const QString fingerprint = run->lines.fingerprint();
    InboxConnectedAccounts::read(m_services.access, this)
        .then(this, [this, run, fingerprint](const InboxConnectedAccounts& accounts) {
            lookUp(run, accounts.scope(QString(), m_services.flags),
                   accounts.scope(fingerprint, m_services.flags));
        });
}

void InboxDailyDigest::lookUp(const std::shared_ptr<Run>& run,
                              const VelmoDigestCacheScope& accounts,
                              const VelmoDigestCacheScope& cache)
{
    // A newer run or a clearing took over while the accounts were read.
    if (m_requestID != run->request || !LocalAccountLifecycle::isCurrent(run->lifecycle))
        return;
    run->accounts = accounts;
    run->cache = cache;
    const QDateTime now = m_services.clock.now();
    // Without a model or messages, force has no effect: the day's cached digest is shown, or none.
    if (!isModelAvailable() || !run->hasMessages)
        return set(Assistant::VelmoDigestStore::today(cache, now, m_services.defaults), false);
    if (!run->force) {
        if (auto cached = Assistant::VelmoDigestStore::today(cache, now, m_services.defaults))
            return set(std::move(cached), false);
    }
    set(std::nullopt, true);
    // The run's token lets a newer request, a clear or a stop cancel the generation. The assistant
    // can be dereferenced because generate starts no run without one.
    Assistant::InboxVelmo::generate(run->lines.newsletters, run->lines.briefing,
                                    *m_services.assistant, m_services.clock, run->token)
        .then(this, [this, run](const std::optional<VelmoInboxDigest>& result) {
            // The accounts are read again because one may have been connected or removed while the
            // model worked; isCurrent compares them with those of the start.
            InboxConnectedAccounts::read(m_services.access, this)
                .then(this, [this, run, result](const InboxConnectedAccounts& accountsNow) {
                    finish(run, result, accountsNow.scope(QString(), m_services.flags));
                });
        });
}

bool InboxDailyDigest::isCurrent(const Run& run, const VelmoDigestCacheScope& accountsNow) const
{
    const Assistant::VelmoSkillControl& control = m_services.assistant->control;
    return control.isEnabled(VelmoSkill::inboxDigest) &&
           control.snapshot(VelmoSkill::inboxDigest) == run.epoch && m_requestID == run.request &&
           LocalAccountLifecycle::isCurrent(run.lifecycle) && run.accounts == accountsNow &&
           !run.token.isCancelled();
}

void InboxDailyDigest::finish(const std::shared_ptr<Run>& run,
                              const std::optional<VelmoInboxDigest>& result,
                              const VelmoDigestCacheScope& accountsNow)
{
    if (!isCurrent(*run, accountsNow)) {
        // If this is still the latest request, no other run will end the busy state, so it is
        // ended here. Otherwise the state belongs to the newer request and must stay untouched.
        if (m_requestID == run->request)
            set(std::nullopt, false);
        return;
    }
    // A generation without a result empties the digest but stores nothing and leaves no notice.
    if (!result)
        return set(std::nullopt, false);
    set(result, false);
    // Saved under the scope the run looked up, with the time of finishing, which may be a later
    // day than that of the lookup.
    Assistant::VelmoDigestStore::save(*result, *run->cache, m_services.clock.now(),
                                      m_services.defaults, m_services.flags);
    recordNotice();
    emit generated();
}

void InboxDailyDigest::recordNotice()
{
    // The notice is optional: without a gate or its permit it is skipped, while the digest stays
    // shown and generated is still emitted.
    WriteGate* const gate = m_services.notices;
    if (!gate || !gate->permit())
        return;
    // A notice that could not be saved now stays pending for the store's own next save.
    (void)gate->runReportingInline([this](Store::ModelContext& store) {
        store.insert(std::make_unique<AppNotification>(
            noticeTitle, noticeBody, AppNotificationSource::velmo, m_services.clock.now(), false));
    });
}

#include "moc_InboxDailyDigest.cpp"
