// The settings section of the local review of improvement ideas: the detection switch with its
// consent, the texts of the private sending switch (whose state the insight sharing's section
// model gives), and the queue. Nothing is kept here: every value is read from the capture
// service and every change goes through it or through the consent sheet.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace Assistant {

class VelmoFeedbackCaptureService;

class VelmoFeedbackReviewSectionModel : public QObject {
    Q_OBJECT
public:
    static inline const QString captureHeader = QStringLiteral("Curadoria privada de melhorias");
    static inline const QString captureFooter = QStringLiteral(
        "Esta fila permanece neste computador até você decidir enviar uma ideia revisada.");
    static inline const QString captureSwitchTitle =
        QStringLiteral("Detectar possíveis melhorias após conversar com o Velmo");
    static inline const QString captureConsentLabel = QStringLiteral("Aceite local");
    static inline const QString captureOnCaption = QStringLiteral(
        "A análise acontece neste computador. A conversa não entra na fila. O envio de cada ideia exige outro aceite e uma ação explícita.");
    static inline const QString captureOffCaption = QStringLiteral(
        "Desativado por padrão. Ativar abre a explicação completa antes de qualquer análise de conversa.");
    static inline const QString queueFailurePrefix = QStringLiteral("Falha na fila local: ");

    static inline const QString sendingHeader = QStringLiteral("Envio privado ao responsável");
    static inline const QString sendingFooter = QStringLiteral(
        "Desativar apaga as ideias enviadas do servidor. Pedidos de exclusão sem rede ficam pendentes para a mesma conta.");
    static inline const QString sendingSwitchTitle =
        QStringLiteral("Permitir envio privado de ideias revisadas");
    static inline const QString sendingLockedReason =
        QStringLiteral("Entre no Fórum e aguarde a operação atual");
    static inline const QString sendingOffCaption = QStringLiteral(
        "Desativado por padrão. O envio exige conta conectada, aceite próprio e confirmação de cada ideia.");

    static inline const QString queueHeader = QStringLiteral("Fila local de revisão");
    static inline const QString queueFooter = QStringLiteral(
        "Autorizar prepara a ideia neste computador. Enviar exige o aceite separado e sua confirmação para cada ideia.");
    static inline const QString emptyTitle = QStringLiteral("Nenhum candidato para revisar");
    static inline const QString emptyDescription = QStringLiteral(
        "Quando houver uma ideia segura e generalizada, ela aparecera aqui sem interromper a conversa.");

    explicit VelmoFeedbackReviewSectionModel(VelmoFeedbackCaptureService& service,
                                             QObject* parent = nullptr);

    VelmoFeedbackCaptureService& service() const { return m_service; }

    bool isCaptureOn() const;
    QString captureCaption() const;
    // The disclosure's version while capture is on.
    QString captureConsentVersion() const;
    // The queue's failure, none while it reads and writes.
    std::optional<QString> queueFailure() const;
    QString queueFailureAccessibleName() const;

    QString queueCount() const;
    bool isQueueEmpty() const;

    // The user turned detection on: true when the consent sheet is to open (the switch stays
    // off until it records a receipt). Turning it off withdraws at once.
    bool requestCapture(bool on);
    // The queue came into view: it is read again from its file.
    void queueShown();

signals:
    void changed();

private:
    VelmoFeedbackCaptureService& m_service;
};

} // namespace Assistant
