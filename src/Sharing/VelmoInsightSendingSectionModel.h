// The private-sending part of the review settings: the switch shows whether the settled forum
// profile shares (it stores no state of its own), is locked without a profile or while an
// operation runs, opens the consent sheet when turned on and withdraws at once, without a
// confirmation, when turned off; its caption and the service's last message follow.
#pragma once

#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

class AccountSessionController;
class VelmoInsightSharing;

class VelmoInsightSendingSectionModel : public QObject {
    Q_OBJECT
public:
    static inline const QString consentLabel = QStringLiteral("Aceite de envio");
    static inline const QString onCaption = QStringLiteral(
        "Somente ideias autorizadas para este perfil podem ser enviadas, uma por vez.");

    // Both must outlive the model; `sessionSignals`, when given, is the session's object whose
    // `changed()` redraws the section.
    VelmoInsightSendingSectionModel(VelmoInsightSharing& sharing, AccountSessionController& session,
                                    QObject* sessionSignals = nullptr, QObject* parent = nullptr);

    VelmoInsightSharing& sharing() const { return m_sharing; }
    AccountSessionController& session() const { return m_session; }

    bool isSendingOn() const;
    bool isLocked() const;
    QString caption() const;
    static QString consentVersion();
    std::optional<QString> message() const;

    // The user moved the switch: true when the consent sheet is to open; off withdraws now.
    bool requestSending(bool on);

signals:
    void changed();

private:
    VelmoInsightSharing& m_sharing;
    AccountSessionController& m_session;
};
