// What the feedback consent sheet decides: the read-and-accept tick that enables acceptance,
// and the acceptance itself, which stores a receipt for the built-in disclosure and hands it to
// the capture service, or keeps the sheet open with the reason it failed.
#pragma once

#include <QString>

#include <optional>

namespace Platform {
class Clock;
}

namespace Assistant {

class VelmoFeedbackCaptureService;

class VelmoFeedbackConsentSheetModel {
public:
    static inline const QString title = QStringLiteral("Revisão local de melhorias");
    static inline const QString checkboxLabel =
        QStringLiteral("Li e aceito ativar esta análise local versionada.");
    static inline const QString acceptTitle = QStringLiteral("Aceitar e ativar");
    static inline const QString notNowTitle = QStringLiteral("Agora não");
    static inline const QString acceptDisabledReason =
        QStringLiteral("Leia e aceite a explicação antes de ativar");

    VelmoFeedbackConsentSheetModel(VelmoFeedbackCaptureService& service,
                                   const Platform::Clock& clock);

    bool didReadAndAccept() const { return m_didReadAndAccept; }
    void setDidReadAndAccept(bool accepted) { m_didReadAndAccept = accepted; }
    bool canAccept() const { return m_didReadAndAccept; }
    const std::optional<QString>& saveError() const { return m_saveError; }
    // "Versão " and the disclosure's version.
    static QString versionLine();

    // True when the consent is recorded and the sheet should close; false leaves the error.
    bool accept();

private:
    VelmoFeedbackCaptureService& m_service;
    const Platform::Clock& m_clock;
    bool m_didReadAndAccept = false;
    std::optional<QString> m_saveError;
};

} // namespace Assistant
