#include "App/Widgets/LegalAcceptanceRoot.h"

#include "Platform/Core/ProcessFlags.h"
#include "Settings/LegalAcceptanceStore.h"
#include "Settings/LegalConsentModel.h"
#include "Settings/Widgets/LegalConsentView.h"

LegalAcceptanceRoot::LegalAcceptanceRoot(const ProcessFlags& flags,
                                         Platform::UserDefaults& defaults,
                                         const Platform::Clock& clock, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_clock(clock),
      m_isAccepted(flags.isIsolated() || LegalAcceptanceStore::isCurrent(defaults))
{
}

LegalAcceptanceRoot::~LegalAcceptanceRoot() = default;

void LegalAcceptanceRoot::open(std::function<void()> content)
{
    if (m_isAccepted) {
        content();
        return;
    }
    m_content = std::move(content);
    if (m_view)
        return;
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
    if (!m_view)
        return false;
    m_view->raise();
    m_view->activateWindow();
    return true;
}

void LegalAcceptanceRoot::accepted()
{
    m_isAccepted = true;
    // The screen goes once the content is up, so the process never has no window.
    const std::function<void()> content = std::exchange(m_content, {});
    if (content)
        content();
    m_view.release()->deleteLater();
    m_model.release()->deleteLater();
}
