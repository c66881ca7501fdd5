// The gate in front of the main window and the status item: until the legal documents in force
// are accepted on this computer it shows the consent screen in a window of its own, and only an
// acceptance lets the content open. Right after the acceptance, where a forum is configured and
// no identity exists yet, the same window asks once for the public name of the forum. An
// isolated process (tests, previews, UI automation) keeps nothing and passes straight through.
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
    // Runs `content` at once when accepted, else after the acceptance the consent screen takes.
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
};
