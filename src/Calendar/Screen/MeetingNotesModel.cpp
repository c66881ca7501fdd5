/*
 * Loads the notes document of one meeting through a chain of asynchronous steps: stored token,
 * valid access token, document search if the event names none, then its text. Each load carries a
 * fresh ID and snapshots of the local account and the connection, and these are checked again
 * after each step, because any of them can change while an answer is pending. Failures end in
 * finish(), which ignores loads that are no longer the active one. Account and connection notices
 * can also clear the notes after they are shown.
 */
#include "Calendar/Screen/MeetingNotesModel.h"

#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/DriveDocsClient.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Google/GoogleToken.h"
#include "Platform/Core/NotificationCenter.h"

namespace {

const QString failedToLoad = QStringLiteral("Falha ao carregar as notas.");

} // namespace

MeetingNotesModel::MeetingNotesModel(const CalendarEventSummary& event, Services services,
                                     QObject* parent)
    : QObject(parent), m_event(event), m_services(std::move(services))
{
    // A local account reset clears the notes at any time. A connection notice counts only once a
    // load has recorded its connection, and only if that very connection is no longer current, so
    // changes to other accounts leave the notes alone.
    connect(
        &Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted, this,
        [this](const QString& name) {
            if (name == LocalAccountLifecycle::willResetNotification) {
                invalidateLoadedNotes(QStringLiteral("A conta local foi redefinida."));
            } else if (name == ConnectedAppLifecycle::didChangeNotification &&
                       m_activeConnectionSnapshot && m_activeConnectionKey &&
                       !m_services.credentials.lifecycle().isCurrent(*m_activeConnectionSnapshot,
                                                                     *m_activeConnectionKey)) {
                invalidateLoadedNotes(QStringLiteral("A conexão do Google Agenda foi alterada."));
            }
        });
}

QString MeetingNotesModel::title() const
{
    return m_event.notesDocTitle.value_or(defaultTitle);
}

void MeetingNotesModel::load()
{
    const QUuid id = QUuid::createUuid();
    // Replacing the ID retires a load still running: its later answers no longer match and cannot
    // touch the state set here.
    m_activeLoadID = id;
    m_activeConnectionSnapshot.reset();
    m_activeConnectionKey.reset();
    m_text.clear();
    m_errorMessage.reset();
    m_isLoading = true;
    emit changed();

    if (m_services.isIsolated)
        return finish(id, QStringLiteral("Notas externas indisponíveis durante automação."));
    if (m_event.provider != CalendarEventProvider::google)
        return finish(
            id,
            QStringLiteral("As notas do Gemini estão disponíveis apenas para eventos do Google."));
    // Both snapshots are taken before the token is requested, so a change during that read shows
    // up when they are checked afterwards.
    const LocalAccountLifecycle::Snapshot local = LocalAccountLifecycle::snapshot();
    const ConnectedAppLifecycle::AuthorizationSnapshot authorization =
        m_services.credentials.lifecycle().authorizationSnapshot(ConnectedAppID::google,
                                                                 ConnectedAppFeature::calendar);
    if (!m_event.sourceAccountID)
        return finish(id, GoogleErrorTexts::noToken);
    if (!LocalAccountLifecycle::isCurrent(local))
        return finish(id, changedDuringLoad);

    m_services.credentials
        .token<GoogleToken>(*m_event.sourceAccountID, ConnectedAppFeature::calendar)
        .then(this,
              [this, id, local, authorization](const std::optional<GoogleToken>& token) {
                  // Must come before the connection is recorded below, or a late answer would
                  // overwrite the one a newer load recorded.
                  if (m_activeLoadID != id)
                      return;
                  if (!token)
                      return finish(id, changedDuringLoad);
                  const QString account =
                      ConnectedAppConnectionKey::normalizedAccount(token->email);
                  const ConnectedAppLifecycle::Snapshot connection =
                      m_services.credentials.lifecycle().connectionSnapshot(authorization,
                                                                            token->email);
                  // The snapshot is accepted only if its key names this provider, the token's
                  // normalized account and the calendar feature.
                  const bool matches = connection.key.provider == ConnectedAppID::google &&
                                       connection.key.account == account &&
                                       connection.key.feature == ConnectedAppFeature::calendar;
                  if (!matches || !LocalAccountLifecycle::isCurrent(local) ||
                      !m_services.credentials.lifecycle().isCurrent(connection))
                      return finish(id, changedDuringLoad);
                  // From here on a connection notice can end this load. Both values stay set after
                  // success, so it can also clear notes already shown.
                  m_activeConnectionSnapshot = connection;
                  m_activeConnectionKey = ConnectedAppConnectionKey{ConnectedAppID::google, account,
                                                                    ConnectedAppFeature::calendar};
                  const Load load{id, local, connection, account};
                  m_services.auth
                      .validAccessToken(token->email, ConnectedAppFeature::calendar, local,
                                        connection)
                      .then(this,
                            [this, load](
                                const Platform::Result<QString, GoogleAuth::Failure>& accessToken) {
                                if (!accessToken)
                                    return fail(load, accessToken.error().description(),
                                                accessToken.error().isCancellation());
                                // The access token may have taken a network call, so the load is
                                // checked again before the token is used. Passing true reports a
                                // stale load as changed during loading, not as a failure.
                                if (!isStillWanted(load))
                                    return fail(load, {}, true);
                                readDocument(load, accessToken.value());
                            })
                      .onCanceled(this, [this, load] { fail(load, {}, true); });
              })
        // A read that never answers (its worker went away) ends the load, not the sheet.
        .onCanceled(this, [this, id] { finish(id, changedDuringLoad); });
}

void MeetingNotesModel::readDocument(const Load& load, const QString& accessToken)
{
    // A document named by the event skips the search by title.
    if (m_event.notesDocID)
        return readText(load, accessToken, *m_event.notesDocID);
    const DriveDocsClient client(accessToken, load.local, load.connection, load.connection.key,
                                 m_services.transport, m_services.endpoints);
    client.findNotesDocID(m_event.title)
        .then(this,
              [this, load, accessToken](
                  const Platform::Result<std::optional<QString>, DriveDocsClient::Failure>& found) {
                  if (!found)
                      return fail(load, found.error().description(),
                                  found.error().isCancellation());
                  if (!isStillWanted(load))
                      return fail(load, {}, true);
                  // A search that succeeds without a match is not an error of the client, so it
                  // gets its own message.
                  if (!found.value())
                      return finish(
                          load.id,
                          QStringLiteral("Nenhuma nota do Gemini encontrada para esta reunião."));
                  readText(load, accessToken, *found.value());
              })
        .onCanceled(this, [this, load] { fail(load, {}, true); });
}

void MeetingNotesModel::readText(const Load& load, const QString& accessToken,
                                 const QString& documentID)
{
    const DriveDocsClient client(accessToken, load.local, load.connection, load.connection.key,
                                 m_services.transport, m_services.endpoints);
    client.documentText(documentID)
        .then(this,
              [this, load](const Platform::Result<QString, DriveDocsClient::Failure>& text) {
                  if (!text)
                      return fail(load, text.error().description(), text.error().isCancellation());
                  // The last check before anything is shown: text that arrives after an account
                  // change or a newer load is dropped.
                  if (!isStillWanted(load))
                      return fail(load, {}, true);
                  // Success does not go through finish(), which would clear the text. The error
                  // message is still empty from load().
                  m_text = text.value();
                  m_isLoading = false;
                  emit changed();
              })
        .onCanceled(this, [this, load] { fail(load, {}, true); });
}

// All four must hold: the newest load, the same local account, a connection still keyed to the
// load's account, and that connection still current.
bool MeetingNotesModel::isStillWanted(const Load& load) const
{
    return m_activeLoadID == load.id && LocalAccountLifecycle::isCurrent(load.local) &&
           load.connection.key.account == load.account &&
           m_services.credentials.lifecycle().isCurrent(load.connection);
}

void MeetingNotesModel::fail(const Load& load, const QString& description, bool isCancellation)
{
    // The description is ignored for a cancellation; otherwise an empty one is replaced by the
    // general text, so the message is not blank.
    if (isCancellation)
        return finish(load.id, changedDuringLoad);
    finish(load.id, description.isEmpty() ? failedToLoad : description);
}

void MeetingNotesModel::finish(const QUuid& loadID, const QString& message)
{
    // Lets callers report an ending without checking first: one from a replaced or stopped load
    // does nothing.
    if (m_activeLoadID != loadID)
        return;
    m_text.clear();
    m_errorMessage = message;
    m_isLoading = false;
    emit changed();
}

void MeetingNotesModel::stop()
{
    // With no active ID, pending answers fail their checks and end silently. Nothing is emitted,
    // and the text and message stay as they are.
    m_activeLoadID.reset();
}

void MeetingNotesModel::invalidateLoadedNotes(const QString& message)
{
    // Unlike finish(), this asks for no load ID, as it must also clear notes whose load has
    // completed. Dropping the ID first keeps a running load from putting text back or replacing
    // this message.
    m_activeLoadID.reset();
    m_activeConnectionSnapshot.reset();
    m_activeConnectionKey.reset();
    m_text.clear();
    m_errorMessage = message;
    m_isLoading = false;
    emit changed();
}

#include "moc_MeetingNotesModel.cpp"
