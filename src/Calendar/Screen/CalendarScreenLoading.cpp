/*
 * Loads the events the calendar screen shows: the Google account first, then the Microsoft
 * accounts one after another, with the desktop calendar merged in at the end. A load is a chain of
 * futures sharing one Run, which gathers events and failures until finish publishes them.
 * m_loadRequestID names the latest request, and the steps check it through isCurrent, so an
 * overtaken load ends in stop instead of replacing newer results. An account that can't be read
 * adds a message and the chain goes on. Account and desktop events live in separate lists, from
 * which m_events is rebuilt.
 */
#include "Calendar/Screen/CalendarScreenLoading.h"

#include "Calendar/Google/CalendarClient.h"
#include "Calendar/Microsoft/MicrosoftGraphClient.h"
#include "Calendar/SystemCalendar/SystemCalendarClient.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Google/GoogleDataCache.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/CountPhrase.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Defaults/UserDefaults.h"

#include <algorithm>

namespace {

using Cache = GoogleDataCache<CalendarEventSummary>;
using GoogleAccess = Platform::Result<QString, ServiceFailure<GoogleError>>;
using GoogleRead = Platform::Result<GoogleCalendarEventFetch, CalendarClient::Failure>;
using MicrosoftAccess = Platform::Result<QString, ServiceFailure<MicrosoftError>>;
using MicrosoftRead = Platform::Result<MicrosoftCalendarEventFetch, MicrosoftGraphClient::Failure>;
constexpr auto calendarFeature = ConnectedAppFeature::calendar;

// The answer for paths with nothing to wait for. Callbacks that sometimes start more work must
// return the same future type on every path.
QFuture<void> done()
{
    return QtFuture::makeReadyFuture();
}

QString microsoftFallback(const QString& email)
{
    return QStringLiteral("Falha ao carregar a agenda da Microsoft (%1).").arg(email);
}

// Keeps an empty description from reaching the user as a blank message.
template <class Failure> QString failureText(const Failure& failure, const QString& fallback)
{
    const QString description = failure.description();
    return description.isEmpty() ? fallback : description;
}

// Trimming and lowercasing give one key per account however its address was typed.
ConnectedAppConnectionKey calendarKey(ConnectedAppID provider, const QString& email)
{
    return ConnectedAppConnectionKey::of(provider, email.trimmed().toLower(), calendarFeature);
}

// Events without a start go last, in contrast to the placement sorts, which put them first. Two of
// them compare as equal, so they keep their input order.
void sortByStart(QList<CalendarEventSummary>& events)
{
    std::stable_sort(events.begin(), events.end(),
                     [](const CalendarEventSummary& a, const CalendarEventSummary& b) {
                         if (!a.start || !b.start)
                             return a.start && !b.start;
                         return *a.start < *b.start;
                     });
}

} // namespace

// State of one load. Callbacks hold it by shared_ptr, so it lives as long as a step still needs
// it; the steps run one after another, so each finds what the earlier ones appended.
struct CalendarScreenLoading::Run {
    CalendarLoadRequest request;
    QDateTime from;
    QDateTime to;
    QList<CalendarEventSummary> events;
    QStringList failures;
    // The accounts not read: the events they showed stay until a read of them succeeds.
    QList<std::pair<CalendarEventProvider, QString>> failedAccounts;
};

CalendarScreenLoading::CalendarScreenLoading(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    // All three listeners ignore news while the screen is hidden; show makes its own request,
    // which reads the accounts again. Passing `this` as context ends the first two connections
    // with the object.
    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            this, [this](const QString& name) {
                if (m_isShown && name == ConnectedAppLifecycle::didChangeNotification)
                    accountsMayHaveChanged();
            });
    // Fires for any stored value, related to the calendar or not; accountsMayHaveChanged decides
    // whether a load is due.
    connect(&m_services.defaults, &Platform::UserDefaults::valueChanged, this, [this] {
        if (m_isShown)
            accountsMayHaveChanged();
    });
    if (m_services.desktopCalendar)
        m_services.desktopCalendar->whenEventsChanged(this, [this] {
            if (m_isShown && m_showsDesktopCalendar)
                readDesktopCalendar();
        });
}

// Takes the lifecycle snapshot and sets the new id before the credentials are read. Older requests
// are therefore stale at once, and an account reset that begins during the read makes this one
// stale too. While a reset is running the credentials are not read at all and the isolated
// snapshot stands in.
QFuture<CalendarLoadRequest> CalendarScreenLoading::makeRequest()
{
    const LocalAccountLifecycle::Snapshot generation = LocalAccountLifecycle::snapshot();
    const QUuid id = QUuid::createUuid();
    m_loadRequestID = id;
    QFuture<CalendarCredentialSnapshot> snapshot =
        LocalAccountLifecycle::isResetting()
            ? QtFuture::makeReadyFuture(CalendarCredentialSnapshot::isolated())
            : m_services.credentialAccess.load();
    return snapshot.then(this, [id, generation](const CalendarCredentialSnapshot& accounts) {
        return CalendarLoadRequest{id, accounts.cacheScope(), accounts.googleAccountEmail,
                                   accounts.microsoftAccountEmails, generation};
    });
}

// Answers whether a request may still change the screen: same account lifecycle, still the latest
// id, and credentials that still give the scope it was made for.
QFuture<bool> CalendarScreenLoading::isCurrent(const CalendarLoadRequest& request)
{
    // The cheap tests come first, so a request already overtaken doesn't cost a credential read.
    if (!LocalAccountLifecycle::isCurrent(request.accountLifecycle) ||
        m_loadRequestID != request.id)
        return QtFuture::makeReadyFuture(false);
    return m_services.credentialAccess.load().then(
        this, [this, request](const CalendarCredentialSnapshot& accounts) {
            // The id and lifecycle are tested again because either can change while the
            // credentials are being read.
            return LocalAccountLifecycle::isCurrent(request.accountLifecycle) &&
                   m_loadRequestID == request.id && accounts.cacheScope() == request.scope;
        });
}

QFuture<void> CalendarScreenLoading::show()
{
    m_isShown = true;
    // The callback returns a future itself; unwrap flattens the pair, so the caller's future
    // finishes when the load does, not when it starts.
    return makeRequest()
        .then(this, [this](const CalendarLoadRequest& request) { return loadIfNeeded(request); })
        .unwrap();
}

// Goes straight to load, so fresh cached events don't prevent a new read as they do in show.
QFuture<void> CalendarScreenLoading::startManualLoad()
{
    return makeRequest()
        .then(this, [this](const CalendarLoadRequest& request) { return load(request); })
        .unwrap();
}

void CalendarScreenLoading::accountsMayHaveChanged()
{
    m_services.credentialAccess.load().then(
        this, [this](const CalendarCredentialSnapshot& accounts) {
            // Reloads when the set of accounts or the desktop connection differs from what is on
            // screen. Changes to other settings leave both equal and cost one credential read.
            if (m_displayedScope != accounts.cacheScope() ||
                m_showsDesktopCalendar != desktopCalendarIsConnected())
                startManualLoad();
        });
}

void CalendarScreenLoading::hide()
{
    m_isShown = false;
    // The new id belongs to no request, so every load in flight fails its next isCurrent check.
    // The desktop read doesn't look at that id and has to be invalidated separately.
    m_loadRequestID = QUuid::createUuid();
    m_desktopRead.invalidate();
    // Clears the flag here because the abandoned load no longer can: stop acts only when its id is
    // the latest. Listeners hear of it only if a load was running.
    if (std::exchange(m_isLoading, false))
        emit changed();
}

void CalendarScreenLoading::prepareForRequest(const CalendarLoadRequest& request)
{
    // With an unchanged scope the shown events stay in place during a reload. With a new one they
    // are dropped at once, so one set of accounts never appears under another.
    if (m_displayedScope == request.scope)
        return;
    m_displayedScope = request.scope;
    m_accountEvents.clear();
    m_events.clear();
    m_errorMessage.reset();
    emit scopeChanged();
}

// Returns false when no source is connected, after emptying the screen; callers then end without
// reading. Call it only for a request that isCurrent has just accepted, since it changes shown
// state.
bool CalendarScreenLoading::startRequest(const CalendarLoadRequest& request)
{
    prepareForRequest(request);
    m_showsDesktopCalendar = desktopCalendarIsConnected();
    m_isConnected = request.googleAccountEmail || !request.microsoftAccountEmails.isEmpty() ||
                    m_showsDesktopCalendar;
    if (m_isConnected)
        return true;
    // Needed even after prepareForRequest, which clears nothing when the scope is the same, as
    // when the desktop calendar was the sole source and is now disconnected.
    m_accountEvents.clear();
    m_events.clear();
    m_errorMessage.reset();
    emit changed();
    return false;
}

QFuture<void> CalendarScreenLoading::loadIfNeeded(const CalendarLoadRequest& request)
{
    return isCurrent(request)
        .then(this,
              [this, request](bool current) {
                  if (!current || !startRequest(request))
                      return done();
                  // The lookup takes the scope as well as the time, so the entry has to suit the
                  // accounts of this request.
                  const auto cached =
                      m_services.eventCache.freshEvents(request.scope, m_services.clock.now());
                  if (!cached)
                      return load(request);
                  // isCurrent waits for credentials once more, so the cached list is copied into
                  // the callback instead of being looked up again afterwards.
                  return isCurrent(request)
                      .then(this,
                            [this, events = *cached](bool current) {
                                if (!current)
                                    return done();
                                QFuture<void> desktop = publish(events);
                                // Cached entries come from loads without failures, so an older
                                // error message no longer applies.
                                m_errorMessage.reset();
                                emit changed();
                                return desktop;
                            })
                      .unwrap();
              })
        .unwrap();
}

QFuture<void> CalendarScreenLoading::load(const CalendarLoadRequest& request)
{
    return isCurrent(request)
        .then(this,
              [this, request](bool current) {
                  if (!current || !startRequest(request))
                      return done();
                  m_isLoading = true;
                  m_errorMessage.reset();
                  emit changed();
                  const QDateTime now = m_services.clock.now();
                  const QTimeZone zone = m_services.calendar.timeZone();
                  auto run = std::make_shared<Run>();
                  run->request = request;
                  // Days are added in the calendar's zone and converted to UTC afterwards. Across
                  // a clock change the bound keeps its local time of day: one day back from 10:00
                  // is 10:00, though 23 or 25 hours away.
                  run->from = now.toTimeZone(zone).addDays(-daysBack).toUTC();
                  run->to = now.toTimeZone(zone).addDays(daysAhead).toUTC();
                  return readGoogle(run);
              })
        .unwrap();
}

bool CalendarScreenLoading::desktopCalendarIsConnected() const
{
    return m_services.desktopCalendar && m_services.desktopCalendar->isConnected();
}

// Replaces the account events and shows them at once beside the desktop events already held; the
// returned future covers the new desktop read. It doesn't emit changed(), so the caller does that
// once its own state is set.
QFuture<void> CalendarScreenLoading::publish(QList<CalendarEventSummary> accountEvents)
{
    sortByStart(accountEvents);
    m_accountEvents = std::move(accountEvents);
    m_showsDesktopCalendar = desktopCalendarIsConnected();
    // Without this, events of a calendar that has been disconnected would be merged back in below.
    if (!m_showsDesktopCalendar)
        m_desktopEvents.clear();
    mergeDesktopEvents();
    return m_showsDesktopCalendar ? readDesktopCalendar() : done();
}

// Needs a desktop calendar: both callers test m_showsDesktopCalendar first, which is set from
// desktopCalendarIsConnected and so implies a non-null pointer.
QFuture<void> CalendarScreenLoading::readDesktopCalendar()
{
    const Platform::RequestGeneration::Ticket read = m_desktopRead.next();
    const QDateTime now = m_services.clock.now().toTimeZone(m_services.calendar.timeZone());
    return m_services.desktopCalendar
        ->eventSummaries(now.addDays(-daysBack).toUTC(), now.addDays(daysAhead).toUTC())
        .then(this, [this, read](const QList<CalendarEventSummary>& events) {
            // Reads can overlap when the calendar reports changes in quick succession. Each takes
            // a new ticket, so if the first answers after the second its events are discarded.
            if (!m_desktopRead.isCurrent(read) || !m_showsDesktopCalendar)
                return;
            m_desktopEvents = events;
            mergeDesktopEvents();
            emit changed();
        });
}

// Rebuilds from both lists rather than adding to m_events, so repeated desktop reads leave no
// duplicates. The sort is stable, which puts account events ahead of desktop events with the same
// start.
void CalendarScreenLoading::mergeDesktopEvents()
{
    m_events = m_accountEvents + m_desktopEvents;
    sortByStart(m_events);
}

QFuture<void> CalendarScreenLoading::stop(const CalendarLoadRequest& request)
{
    // An overtaken load must leave the flag alone, because it now belongs to the newer one. When
    // the id still matches and something else went stale, such as the scope, this load has to
    // clear it itself.
    if (m_loadRequestID == request.id && std::exchange(m_isLoading, false))
        emit changed();
    return done();
}

// Notes an unread account and continues with `next`, so one failure doesn't keep the remaining
// accounts from loading. The address is stored trimmed and lowercase, the form finish compares
// with each event's sourceAccountID.
QFuture<void> CalendarScreenLoading::recordFailure(std::shared_ptr<Run> run,
                                                   CalendarEventProvider provider,
                                                   const QString& email, QString text,
                                                   std::function<QFuture<void>()> next)
{
    return isCurrent(run->request)
        .then(this,
              [this, run, provider, account = email.trimmed().toLower(), text, next](bool current) {
                  if (!current)
                      return stop(run->request);
                  run->failures.append(text);
                  run->failedAccounts.append({provider, account});
                  return next();
              })
        .unwrap();
}

QFuture<void> CalendarScreenLoading::readGoogle(std::shared_ptr<Run> run)
{
    if (!run->request.googleAccountEmail)
        return readMicrosoft(run, 0);
    const QString email = *run->request.googleAccountEmail;
    // The connection snapshot is taken before the token is requested, so a connection that changes
    // during the wait is noticed by whenStillCurrent.
    const auto connection =
        m_services.credentials.lifecycle().snapshot(calendarKey(ConnectedAppID::google, email));
    return m_services.googleAuth
        .validAccessToken(email, calendarFeature, run->request.accountLifecycle, connection)
        .then(this,
              [this, run, email, connection](const GoogleAccess& valid) {
                  const auto next = [this, run] { return readMicrosoft(run, 0); };
                  if (!valid)
                      return recordFailure(run, CalendarEventProvider::google, email,
                                           failureText(valid.error(), googleFallback), next);
                  // Success above says the access is valid; the token itself, with the account's
                  // address, is read from the stored credentials once the request and connection
                  // have been checked again.
                  return whenStillCurrent(run, connection, [this, run, email, connection, next] {
                      return m_services.credentials.token<GoogleToken>(email, calendarFeature)
                          .then(this,
                                [this, run, email, connection,
                                 next](const std::optional<GoogleToken>& token) {
                                    // Without the token the account was not read: the load
                                    // is not complete.
                                    if (!token)
                                        return recordFailure(run, CalendarEventProvider::google,
                                                             email, googleFallback, next);
                                    return readGoogleEvents(run, *token, connection);
                                })
                          .unwrap();
                  });
              })
        .unwrap();
}

QFuture<void>
CalendarScreenLoading::readGoogleEvents(std::shared_ptr<Run> run, const GoogleToken& token,
                                        const ConnectedAppLifecycle::Snapshot& connection)
{
    const CalendarClient client(token.accessToken, token.email, m_services.transport, {},
                                m_services.googleApiBase);
    return client
        .upcomingEvents(250, 1000, 10, 10, run->from, run->to, run->request.accountLifecycle,
                        connection)
        .then(this,
              [this, run, email = token.email](const GoogleRead& fetched) {
                  const auto next = [this, run] { return readMicrosoft(run, 0); };
                  // No isCurrent check is needed at this point: recordFailure, readMicrosoft and
                  // finish each make one before they go further.
                  if (!fetched)
                      return recordFailure(run, CalendarEventProvider::google, email,
                                           failureText(fetched.error(), googleFallback), next);
                  const GoogleCalendarEventFetch& read = fetched.value();
                  run->events += read.events;
                  // These partial results add a message but no failed account. The events that did
                  // arrive are used and finish carries none over for the account, yet any message
                  // is enough to keep the result out of the cache.
                  if (read.failedCalendarCount > 0)
                      run->failures.append(QStringLiteral("Falha ao carregar ") +
                                           CountPhrase::of(read.failedCalendarCount,
                                                           QStringLiteral("agenda"),
                                                           QStringLiteral("agendas")) +
                                           QStringLiteral(" do Google."));
                  if (read.truncatedCalendarCount > 0)
                      run->failures.append(
                          QStringLiteral("A leitura de ") +
                          CountPhrase::of(read.truncatedCalendarCount, QStringLiteral("agenda"),
                                          QStringLiteral("agendas")) +
                          QStringLiteral(" do Google atingiu o limite de eventos."));
                  if (read.calendarListWasTruncated)
                      run->failures.append(
                          QStringLiteral("A lista de agendas do Google ficou incompleta."));
                  return next();
              })
        .unwrap();
}

// Walks the account list by calling itself through `next` with the following index. With two
// accounts it runs for 0 and 1, and index 2 equals the size and leads to finish; with none, finish
// comes at once.
QFuture<void> CalendarScreenLoading::readMicrosoft(std::shared_ptr<Run> run, qsizetype index)
{
    if (index == run->request.microsoftAccountEmails.size())
        return finish(run);
    const QString email = run->request.microsoftAccountEmails[index];
    const auto next = [this, run, index] { return readMicrosoft(run, index + 1); };
    return isCurrent(run->request)
        .then(this,
              [this, run, email, next](bool current) {
                  if (!current)
                      return stop(run->request);
                  // Taken when this account's turn comes, not at the start of the load, so it
                  // reflects the connection after the earlier accounts were read.
                  const auto connection = m_services.credentials.lifecycle().snapshot(
                      calendarKey(ConnectedAppID::microsoft, email));
                  return m_services.microsoftAuth
                      .validAccessToken(email, calendarFeature, run->request.accountLifecycle,
                                        connection)
                      .then(this,
                            [this, run, email, connection, next](const MicrosoftAccess& valid) {
                                if (!valid)
                                    return recordFailure(
                                        run, CalendarEventProvider::microsoft, email,
                                        failureText(valid.error(), microsoftFallback(email)), next);
                                // Copies the run, address, connection and continuation, because
                                // the enclosing callback has returned by the time this one runs.
                                return whenStillCurrent(run, connection, [=, this] {
                                    return m_services.credentials
                                        .token<MicrosoftToken>(email, calendarFeature)
                                        .then(
                                            this,
                                            [=, this](const std::optional<MicrosoftToken>& token) {
                                                if (!token)
                                                    return recordFailure(
                                                        run, CalendarEventProvider::microsoft,
                                                        email, microsoftFallback(email), next);
                                                return readMicrosoftEvents(run, *token, email,
                                                                           connection, next);
                                            })
                                        .unwrap();
                                });
                            })
                      .unwrap();
              })
        .unwrap();
}

// The address to report comes in as a parameter, so a failure here is recorded under the same
// account as a failure to get its token.
QFuture<void> CalendarScreenLoading::readMicrosoftEvents(
    std::shared_ptr<Run> run, const MicrosoftToken& token, const QString& email,
    const ConnectedAppLifecycle::Snapshot& connection, std::function<QFuture<void>()> next)
{
    const MicrosoftGraphClient client(token.accessToken, token.email, m_services.transport,
                                      m_services.microsoftEndpoints);
    const MicrosoftGraphClient::RequestScope scope{{}, run->request.accountLifecycle, connection};
    return client
        .upcomingEvents(MicrosoftGraphClient::calendarPageSize,
                        MicrosoftGraphClient::calendarTotalLimit,
                        MicrosoftGraphClient::calendarMaxPages, run->from, run->to, scope)
        .then(this,
              [this, run, email, next](const MicrosoftRead& fetched) {
                  if (!fetched)
                      return recordFailure(run, CalendarEventProvider::microsoft, email,
                                           failureText(fetched.error(), microsoftFallback(email)),
                                           next);
                  run->events += fetched.value().events;
                  return next();
              })
        .unwrap();
}

// Guards a step that uses an account's credentials. A changed connection stops the whole load, not
// just this account: `next` isn't called, so nothing gathered so far is published.
QFuture<void>
CalendarScreenLoading::whenStillCurrent(std::shared_ptr<Run> run,
                                        const ConnectedAppLifecycle::Snapshot& connection,
                                        std::function<QFuture<void>()> next)
{
    return isCurrent(run->request)
        .then(this,
              [this, run, connection, next](bool current) {
                  if (!current || !connection.isCurrent())
                      return stop(run->request);
                  return next();
              })
        .unwrap();
}

QFuture<void> CalendarScreenLoading::finish(std::shared_ptr<Run> run)
{
    return isCurrent(run->request)
        .then(this,
              [this, run](bool current) {
                  if (!current)
                      return stop(run->request);
                  // Must run before publish, which overwrites m_accountEvents. If Google was read
                  // and one Microsoft account failed, the new Google events are joined by the
                  // events that Microsoft account showed before. They belong to the same scope,
                  // since a change of scope empties the list.
                  for (const CalendarEventSummary& shown : m_accountEvents)
                      if (run->failedAccounts.contains(
                              {shown.provider, shown.sourceAccountID.value_or(QString())}))
                          run->events.append(shown);
                  QFuture<void> desktop = publish(run->events);
                  if (run->failures.isEmpty()) {
                      // Stored after publish, so the cached list is the sorted one. Desktop events
                      // stay out of it; they are read again whenever cached events are published.
                      m_services.eventCache.events =
                          Cache::Entry{m_accountEvents, m_services.clock.now(), run->request.scope};
                      m_errorMessage.reset();
                  } else {
                      // An incomplete result isn't cached, so the next show reads the accounts
                      // again instead of presenting it as fresh.
                      m_services.eventCache.clearEvents(run->request.scope);
                      m_errorMessage = partialPrefix + run->failures.join(u' ');
                  }
                  // The load counts as finished here even if the desktop read is still under way;
                  // that read emits its own changed() when its events arrive.
                  m_isLoading = false;
                  emit changed();
                  return desktop;
              })
        .unwrap();
}

#include "moc_CalendarScreenLoading.cpp"
