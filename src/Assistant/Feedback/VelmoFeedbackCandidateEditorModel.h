// One row of the review queue: the edit buffers of a queued idea, what its buttons offer and
// why they are disabled, and its actions, each written through the capture service with the
// outcome in the row's status line. The buffers follow a change of the stored idea only while
// they hold no unsaved edit.
//
// With private sending, an authorised idea of the settled profile that was not sent yet offers
// "Enviar ideia", and a save, a withdrawal or a discard starts the pending synchronisation.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackCandidate.h"

#include <QObject>

#include <optional>

namespace Platform {
class Clock;
}

namespace Assistant {

class VelmoFeedbackCaptureService;
class VelmoFeedbackSending;

class VelmoFeedbackCandidateEditorModel : public QObject {
    Q_OBJECT
public:
    struct Availability {
        bool isEnabled = true;
        QString disabledReason; // empty while enabled
    };

    static inline const QString titlePlaceholder = QStringLiteral("Título generalizado");
    static inline const QString categoryLabel = QStringLiteral("Categoria");
    static inline const QString saveTitle = QStringLiteral("Salvar edição");
    static inline const QString authorizeTitle = QStringLiteral("Autorizar envio futuro");
    static inline const QString withdrawTitle = QStringLiteral("Retirar autorização");
    static inline const QString discardTitle = QStringLiteral("Descartar");
    static inline const QString authorizationQuestion =
        QStringLiteral("Autorizar este candidato para envio futuro?");
    static inline const QString authorizationExplanation = QStringLiteral(
        "Nada será enviado agora. O envio exigirá outro aceite e uma ação explícita. Confirme apenas se o texto esta generalizado e não contém dados pessoais ou referencias identificáveis.");
    static inline const QString discardQuestion = QStringLiteral("Descartar este candidato?");
    static inline const QString discardExplanation =
        QStringLiteral("O item será removido somente da fila local de revisão.");
    static inline const QString cancelTitle = QStringLiteral("Cancelar");
    static inline const QString savedMessage =
        QStringLiteral("Edição salva. Autorize novamente se quiser preparar o envio futuro.");
    static inline const QString authorizedMessage =
        QStringLiteral("Autorização registrada somente neste computador; nenhum envio foi feito.");
    static inline const QString withdrawnMessage = QStringLiteral(
        "Autorização retirada. Exclusão remota solicitada se a ideia já foi enviada.");
    static inline const QString sendTitle = QStringLiteral("Enviar ideia");
    static inline const QString sendQuestion =
        QStringLiteral("Enviar esta ideia revisada ao responsável?");
    static inline const QString sendExplanation = QStringLiteral(
        "Somente o título, a melhoria, a categoria e a origem local desta ideia serão enviados de forma privada para o perfil conectado. A conversa não será enviada.");

    // `settledProfileID` is the signed-in forum profile, none without an account; with
    // `sending` (which must outlive the model) the profile is read from it instead.
    VelmoFeedbackCandidateEditorModel(VelmoFeedbackCandidate candidate,
                                      VelmoFeedbackCaptureService& service,
                                      const Platform::Clock& clock,
                                      std::optional<QUuid> settledProfileID,
                                      VelmoFeedbackSending* sending = nullptr,
                                      QObject* parent = nullptr);

    static QString categoryTitle(VelmoFeedbackCategory category);
    static QString detectionLabel(VelmoFeedbackDetectionMethod method);

    const VelmoFeedbackCandidate& candidate() const { return m_candidate; }
    // The stored idea changed: the buffers follow it unless they hold an unsaved edit.
    void setCandidate(const VelmoFeedbackCandidate& candidate);

    const QString& title() const { return m_title; }
    const QString& suggestedImprovement() const { return m_suggestedImprovement; }
    VelmoFeedbackCategory category() const { return m_category; }
    void setTitle(const QString& title);
    void setSuggestedImprovement(const QString& text);
    void setCategory(VelmoFeedbackCategory category);
    bool isDirty() const;

    // The header follows the picker; the status, its colour and the symbol the stored idea.
    QString headerTitle() const { return categoryTitle(m_category); }
    QString headerSymbol() const;
    QString statusLabel() const;
    bool isAuthorized() const;
    QString detectionLine() const;
    const std::optional<QString>& message() const { return m_message; }

    Availability saveAvailability() const;
    // Present while the idea is not authorised; "Retirar autorização" takes its place after.
    Availability authorizeAvailability() const;
    // "Enviar ideia" is offered for an authorised idea of the settled profile, not sent yet,
    // while sending is on for that profile.
    bool isSendOffered() const;
    Availability sendAvailability() const;
    // The sending's state changed: the row is drawn again.
    void sendingChanged() { emit changed(); }

    void save();
    void setAuthorized(bool authorized);
    void discard();
    // The confirmed send; its outcome is the sharing service's to tell.
    void send();

signals:
    void changed();

private:
    VelmoFeedbackCandidate m_candidate;
    VelmoFeedbackCaptureService& m_service;
    const Platform::Clock& m_clock;
    std::optional<QUuid> settledProfileID() const;

    std::optional<QUuid> m_settledProfileID;
    VelmoFeedbackSending* m_sending;
    QString m_title;
    QString m_suggestedImprovement;
    VelmoFeedbackCategory m_category;
    std::optional<QString> m_message;
};

} // namespace Assistant
