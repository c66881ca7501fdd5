// A stand-in for the desktop's keyring prompter (the window gnome-keyring asks for a password):
// it owns org.gnome.keyring.SystemPrompter on a bus, so that a real gnome-keyring on that bus
// prompts here. It counts the prompts it is asked to show and either cancels each at once, as
// a user pressing "Cancelar" would, or leaves it open, as a user who never answers.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>
#include <atomic>

namespace TestSupport {

class FakeKeyringPrompter : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.keyring.internal.Prompter")
public:
    enum class Answer { cancel, never };

    FakeKeyringPrompter(QDBusConnection connection, Answer answer);
    ~FakeKeyringPrompter() override;

    // Takes the prompter's name; false when someone else has it.
    bool own();

    // The prompts shown so far.
    int prompts() const { return m_prompts; }

public slots:
    void BeginPrompting(const QDBusObjectPath& callback, const QDBusMessage& message);
    void PerformPrompt(const QDBusObjectPath& callback, const QString& type,
                       const QVariantMap& properties, const QString& exchange,
                       const QDBusMessage& message);
    void StopPrompting(const QDBusObjectPath& callback, const QDBusMessage& message);

private:
    // Answers the call first, so the keyring is ready for what the callback then says.
    void replyThenCall(const QDBusMessage& message, const QDBusObjectPath& callback,
                       const QString& method, const QList<QVariant>& arguments);

    QDBusConnection m_connection;
    const Answer m_answer;
    std::atomic<int> m_prompts = 0;
};

} // namespace TestSupport
