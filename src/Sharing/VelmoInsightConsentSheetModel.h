// What the insight consent sheet decides: "Aceitar" needs the tick and an idle service, does
// nothing without a settled profile, and asks the service to enable sending; the sheet closes
// only once sending is on for that profile, and otherwise stays open, ticked, with the
// service's message.
#pragma once

#include <QObject>
#include <QString>

class AccountSessionController;
class VelmoInsightSharing;

class VelmoInsightConsentSheetModel : public QObject {
    Q_OBJECT
public:
    static inline const QString title = QStringLiteral("Envio privado de ideias");
    static inline const QString checkboxLabel =
        QStringLiteral("Li e aceito o envio privado versionado");
    static inline const QString notNowTitle = QStringLiteral("Agora não");
    static inline const QString acceptTitle = QStringLiteral("Aceitar");
    static inline const QString acceptDisabledReason =
        QStringLiteral("Leia e aceite a explicação antes de ativar");

    // Both must outlive the model.
    VelmoInsightConsentSheetModel(VelmoInsightSharing& sharing, AccountSessionController& session,
                                  QObject* parent = nullptr);

    bool didAccept() const { return m_didAccept; }
    void setDidAccept(bool accepted);
    bool canAccept() const;
    // "Versão " and the disclosure's version.
    static QString versionLine();
    static QString disclosureText();

    void accept();

signals:
    void changed();
    // Sending is on: the sheet closes.
    void accepted();

private:
    VelmoInsightSharing& m_sharing;
    AccountSessionController& m_session;
    bool m_didAccept = false;
};
