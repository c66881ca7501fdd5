/*
 * Plays the prompter's side of a conversation in which each call gets an empty reply and the
 * outcome follows as a separate call to the caller's callback object. Beginning leads to
 * PromptReady, performing a prompt to a second PromptReady that carries the refusal, and stopping
 * to PromptDone. The object is exported on construction, but callers reach it by name only after
 * own() succeeds.
 */
#include "FakeKeyringPrompter.h"

#include <QDBusConnectionInterface>

namespace TestSupport {

namespace {

const QString prompterName = QStringLiteral("org.gnome.keyring.SystemPrompter");
const QString prompterPath = QStringLiteral("/org/gnome/keyring/Prompter");
const QString callbackInterface = QStringLiteral("org.gnome.keyring.internal.Prompter.Callback");
// The prompter's replies: none yet (the prompt is ready to be shown), and cancelled.
const QString noReply;
const QString cancelled = QStringLiteral("no");

} // namespace

FakeKeyringPrompter::FakeKeyringPrompter(QDBusConnection connection, Answer answer)
    : m_connection(std::move(connection)), m_answer(answer)
{
    m_connection.registerObject(prompterPath, this, QDBusConnection::ExportAllSlots);
}

FakeKeyringPrompter::~FakeKeyringPrompter()
{
    m_connection.unregisterService(prompterName);
    m_connection.unregisterObject(prompterPath);
}

bool FakeKeyringPrompter::own()
{
    return m_connection.registerService(prompterName);
}

void FakeKeyringPrompter::BeginPrompting(const QDBusObjectPath& callback,
                                         const QDBusMessage& message)
{
    replyThenCall(message, callback, QStringLiteral("PromptReady"),
                  {noReply, QVariantMap(), QString()});
}

void FakeKeyringPrompter::PerformPrompt(const QDBusObjectPath& callback, const QString&,
                                        const QVariantMap&, const QString&,
                                        const QDBusMessage& message)
{
    // Counted before the answer is chosen, so a prompt left open counts too. In that case Qt still
    // sends the plain method reply, but no PromptReady follows and the caller keeps waiting.
    ++m_prompts;
    if (m_answer == Answer::never)
        return;
    replyThenCall(message, callback, QStringLiteral("PromptReady"),
                  {cancelled, QVariantMap(), QString()});
}

void FakeKeyringPrompter::StopPrompting(const QDBusObjectPath& callback,
                                        const QDBusMessage& message)
{
    replyThenCall(message, callback, QStringLiteral("PromptDone"), {});
}

void FakeKeyringPrompter::replyThenCall(const QDBusMessage& message,
                                        const QDBusObjectPath& callback, const QString& method,
                                        const QList<QVariant>& arguments)
{
    // Stops Qt from replying by itself once the slot returns, which would put the reply after the
    // callback.
    message.setDelayedReply(true);
    m_connection.send(message.createReply());
    // Addressed to the unique bus name of whoever called, at the path it passed in.
    QDBusMessage call =
        QDBusMessage::createMethodCall(message.service(), callback.path(), callbackInterface, method);
    call.setArguments(arguments);
    m_connection.send(call);
}

} // namespace TestSupport

#include "moc_FakeKeyringPrompter.cpp"
