// The gate in front of the main window and the status item: until the legal documents in force
// are accepted on this computer it shows the consent screen in a window of its own, and only an
// acceptance lets the content open. After the acceptance, at this start or a later one, where a
// forum is configured and no identity was kept when the gate was made, it asks for the public
// name of the forum before the content opens; once per run. An isolated process (tests,
// previews, UI automation) keeps nothing and passes straight through.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class AccountSession;
class LegalConsentModel;
class LegalConsentView;
class ProvisionalIdentitySetupModel;
class ProvisionalIdentitySetupView;
struct ProcessFlags;

namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class LegalAcceptanceRoot final : public QObject {
public:
    // No session: no name step.
    LegalAcceptanceRoot(const ProcessFlags& flags, Platform::UserDefaults& defaults,
                        const Platform::Clock& clock, AccountSession* session = nullptr,
                        QObject* parent = nullptr);
    ~LegalAcceptanceRoot() override;

    bool isAccepted() const { return m_isAccepted; }
    // Runs `content` at once when accepted and an identity is ready, else once the consent
    // screen and the name step are done.
    void open(std::function<void()> content);
    // Brings the consent screen to the front while it is shown; false when it is not.
    bool raise();
    // The consent screen while it is shown.
    LegalConsentView* consentView() const { return m_view.get(); }
    // The name step while it is shown.
    ProvisionalIdentitySetupView* setupView() const { return m_setupView.get(); }

private:
    void accepted();
    bool asksForAName() const;
    void showNameStep();
    void openContent();

    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;
    bool m_isAccepted;
    std::function<void()> m_content;
    std::unique_ptr<LegalConsentModel> m_model;
    std::unique_ptr<LegalConsentView> m_view;
    AccountSession* m_session;
    std::unique_ptr<ProvisionalIdentitySetupModel> m_setupModel;
    std::unique_ptr<ProvisionalIdentitySetupView> m_setupView;
    // No name is to be asked: none could be taken, one was kept, or the step was done.
    bool m_isIdentityReady;
};
