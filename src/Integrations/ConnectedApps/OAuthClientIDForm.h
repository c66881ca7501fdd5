// The form of the GitHub, Google or Microsoft OAuth client ID sheet: its texts, the id being edited
// (opened with the id in use, the build's default when none is saved), and when "Salvar" and
// "Remover" may be pressed. The id is configuration, never a secret: it lives in the defaults.
#pragma once

#include "Integrations/Connections/ConnectedAppID.h"

#include <QString>

namespace Platform {
class UserDefaults;
}

class OAuthClientIDForm {
public:
    struct Texts {
        QString title;
        QString fieldLabel;
        QString placeholder;
        QString help;
        QString redirectURI; // empty: no redirect line
        QString saveReason;
        QString savedMessage;
    };
    static inline const QString removeReason =
        QStringLiteral("Nenhum Client ID está salvo para remover");

    // `app` is github, google or microsoft.
    OAuthClientIDForm(ConnectedAppID app, Platform::UserDefaults& defaults);

    ConnectedAppID app() const { return m_app; }
    const Texts& texts() const { return m_texts; }
    const QString& clientID() const { return m_clientID; }
    void setClientID(const QString& clientID) { m_clientID = clientID; }

    bool canSave() const;
    bool canRemove() const;
    // Stores the id trimmed.
    void save();
    // Forgets the stored id (the build's default applies again) and empties the field.
    void remove();

private:
    void store(const QString& clientID);

    ConnectedAppID m_app;
    Platform::UserDefaults& m_defaults;
    Texts m_texts;
    QString m_clientID;
};
