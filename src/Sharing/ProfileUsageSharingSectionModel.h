// What the "Tempo rastreado e contribuições" settings section offers and says: nothing to do
// without a signed-in forum profile, the consent sheet while that profile shares nothing, and
// the state with the switch-off (and remote deletion) while it shares. Consent is given only by
// opening the sheet, ticking its box and pressing "Ativar" while signed in; the sheet closes at
// once and the service tells the outcome in its message. Everything is done by the service.
#pragma once

#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

class AccountSessionController;
class ProfileUsageSharing;
namespace Store {
class ModelContext;
}

class ProfileUsageSharingSectionModel : public QObject {
    Q_OBJECT
public:
    enum class Offer { signInFirst, enable, active };

    static inline const QString header = QStringLiteral("Tempo rastreado e contribuições");
    static inline const QString footer = QStringLiteral(
        "Opcional. O tempo vem do rastreador de atividades, inclusive em outros apps enquanto o Orv-Velmo fica em segundo plano. Nada é enviado antes do aceite.");
    static inline const QString signInText =
        QStringLiteral("Entre na conta do Fórum para associar totais de uso ao seu perfil.");
    static inline const QString enableTitle =
        QStringLiteral("Ativar compartilhamento do tempo rastreado");
    static inline const QString stateLabel = QStringLiteral("Compartilhamento");
    static inline const QString stateValue = QStringLiteral("Ativo");
    static inline const QString disableTitle = QStringLiteral("Desativar e apagar totais remotos");
    static inline const QString busyReason = QStringLiteral("Aguarde a operação em andamento");

    static inline const QString sheetTitle = QStringLiteral("Compartilhar tempo rastreado");
    static inline const QString consentLabel =
        QStringLiteral("Li e autorizo o envio dos totais diários ao meu perfil.");
    static inline const QString notNowTitle = QStringLiteral("Agora não");
    static inline const QString activateTitle = QStringLiteral("Ativar");
    static inline const QString activateReason =
        QStringLiteral("Leia e autorize o compartilhamento com uma conta conectada");
    static const QString disclosureText;

    // `session` and `modelContext` must outlive the model; `sessionSignals`, when given, is the
    // session's object whose `changed()` redraws the section.
    ProfileUsageSharingSectionModel(ProfileUsageSharing& sharing, AccountSessionController& session,
                                    Store::ModelContext& modelContext,
                                    QObject* sessionSignals = nullptr, QObject* parent = nullptr);

    // The profile of a signed-in phase that carries one.
    std::optional<QUuid> profileID() const;
    Offer offer() const;
    bool isBusy() const;
    std::optional<QString> message() const;
    // "Versão " and the disclosure's version.
    static QString versionLine();

    bool showsDisclosure() const { return m_showsDisclosure; }
    bool didRead() const { return m_didRead; }
    bool canActivate() const;

    // "Ativar compartilhamento do tempo rastreado": opens the sheet, the tick kept.
    void openDisclosure();
    // "Agora não": closes it, the tick kept.
    void closeDisclosure();
    void setDidRead(bool didRead);
    // "Ativar": closes the sheet and consents for the signed-in profile; nothing without one.
    void activate();
    // "Desativar e apagar totais remotos", without a confirmation.
    void disable();

signals:
    void changed();

private:
    ProfileUsageSharing& m_sharing;
    AccountSessionController& m_session;
    Store::ModelContext& m_modelContext;
    bool m_showsDisclosure = false;
    bool m_didRead = false;
};
