#include "App/Widgets/LegalAcceptanceRoot.h"

#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/ProvisionalIdentitySetupModel.h"
#include "Platform/Core/ProcessFlags.h"
#include "Settings/LegalAcceptanceStore.h"
#include "Settings/LegalConsentModel.h"
#include "Settings/Widgets/Account/ProvisionalIdentitySetupView.h"
#include "Settings/Widgets/LegalConsentView.h"

LegalAcceptanceRoot::LegalAcceptanceRoot(const ProcessFlags& flags,
                                         Platform::UserDefaults& defaults,
                                         const Platform::Clock& clock, AccountSession* session,
                                         QObject* parent)
    : QObject(parent), m_defaults(defaults), m_clock(clock),
      m_isAccepted(flags.isIsolated() || LegalAcceptanceStore::isCurrent(defaults)),
      m_session(session), m_isIdentityReady(flags.isIsolated() || !asksForAName())
{
}

LegalAcceptanceRoot::~LegalAcceptanceRoot() = default;

void LegalAcceptanceRoot::open(std::function<void()> content)
{
    if (m_isAccepted && m_isIdentityReady) {
        content();
        return;
    }
    m_content = std::move(content);
    if (m_view || m_setupView)
        return;
    if (m_isAccepted) {
        showNameStep();
        return;
    }
    m_model = std::make_unique<LegalConsentModel>(m_defaults, m_clock);
    connect(m_model.get(), &LegalConsentModel::accepted, this, &LegalAcceptanceRoot::accepted);
    m_view = std::make_unique<LegalConsentView>(*m_model);
    m_view->setWindowTitle(QStringLiteral("Orv-Velmo"));
    m_view->resize(1024, 720);
    m_view->show();
    m_view->activateWindow();
    m_view->setFocus();
}

bool LegalAcceptanceRoot::raise()
{
    QWidget* shown = m_setupView ? static_cast<QWidget*>(m_setupView.get()) : m_view.get();
    if (!shown)
        return false;
    shown->raise();
    shown->activateWindow();
    return true;
}

// Only where the forum can take the name: without a configured one the step could never end.
// Nor while the keyring does not answer: an identity kept there would be asked for again, and
// a new one could not be kept.
bool LegalAcceptanceRoot::asksForAName() const
{
    return m_session && m_session->allowsProvisionalIdentity() && m_session->isAvailable() &&
           !m_session->hasLocalIdentity() && !m_session->isProvisionalIdentityUnknown();
}

void LegalAcceptanceRoot::accepted()
{
    m_isAccepted = true;
    if (m_isIdentityReady) {
        openContent();
        return;
    }
    showNameStep();
}

// In the consent's place when it was shown; a start that quit at the step asks it again.
void LegalAcceptanceRoot::showNameStep()
{
    m_setupModel = std::make_unique<ProvisionalIdentitySetupModel>(*m_session);
    connect(m_setupModel.get(), &ProvisionalIdentitySetupModel::completed, this, [this] {
        m_isIdentityReady = true;
        openContent();
    });
    m_setupView = std::make_unique<ProvisionalIdentitySetupView>(*m_setupModel);
    m_setupView->setWindowTitle(QStringLiteral("Orv-Velmo"));
    if (m_view) {
        m_setupView->resize(m_view->size());
        m_setupView->move(m_view->pos());
    } else {
        m_setupView->resize(1024, 720);
    }
    m_setupView->show();
    m_setupView->activateWindow();
    m_setupView->setFocus();
    if (m_view)
        m_view.release()->deleteLater();
    if (m_model)
        m_model.release()->deleteLater();
}

void LegalAcceptanceRoot::openContent()
{
    // The screens go once the content is up, so the process never has no window.
    const std::function<void()> content = std::exchange(m_content, {});
    if (content)
        content();
    for (QObject* screen : std::initializer_list<QObject*>{
             m_view.release(), m_model.release(), m_setupView.release(), m_setupModel.release()})
        if (screen)
            screen->deleteLater();
}
