// The step after the consent screen that asks, once, for the public name of the forum: it hands
// the typed name to the account session and ends when the forum took it, or when the user
// chooses to go on with the name kept only on this computer. A failure shows its text and
// leaves the name to correct; one registration runs at a time.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class AccountSession;

class ProvisionalIdentitySetupModel final : public QObject {
    Q_OBJECT
public:
    static const QString keptLocallyWarning;

    explicit ProvisionalIdentitySetupModel(AccountSession& session, QObject* parent = nullptr);

    const QString& displayName() const { return m_displayName; }
    void setDisplayName(const QString& name);
    const std::optional<QString>& message() const { return m_message; }
    bool canContinueLocally() const { return m_canContinueLocally; }
    bool isSubmitting() const { return m_isSubmitting; }
    // The field shows the error; the warning of a name kept here is no error.
    bool isFieldInvalid() const { return m_message && !m_canContinueLocally; }
    // Return submits even a blank name, which the session refuses with its own words.
    bool canSubmit() const { return !m_isSubmitting && !m_displayName.trimmed().isEmpty(); }
    QString submitTitle() const;

    void submit();
    void continueLocally();

signals:
    void changed();
    void completed();

private:
    AccountSession& m_session;
    QString m_displayName;
    std::optional<QString> m_message;
    bool m_canContinueLocally = false;
    bool m_isSubmitting = false;
};
