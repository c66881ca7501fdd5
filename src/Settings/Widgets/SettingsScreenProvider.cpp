/*
 * Assembles a window's settings page from registered sections. The constructor creates the page
 * model and registers the built-in sections; makePage adds those of the window's areas and only
 * then builds the view from the registry. Later changes reach the view through the page model or
 * the update signal.
 */
#include "Settings/Widgets/SettingsScreenProvider.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Screens/Widgets/ScreenAreas.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Update/AppUpdateService.h"
#include "Settings/Widgets/CardAppearanceSettingsSection.h"
#include "Settings/Widgets/DataSettingsSections.h"
#include "Settings/Widgets/DesktopFileChooser.h"
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackReviewSettingsSection.h"
#include "Settings/Widgets/LegalSettingsSection.h"
#include "Settings/Widgets/NotificationSettingsSections.h"
#include "Settings/Widgets/PrivacySettingsSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsView.h"
#include "Settings/Widgets/TrackingSettingsSections.h"
#include "Settings/Widgets/UpdateSettingsSection.h"

SettingsScreenProvider::SettingsScreenProvider(
    SettingsPageHost& host, AppUpdateService& updates,
    Assistant::VelmoFeedbackCaptureService& feedbackReview, Platform::UserDefaults& defaults,
    const Platform::Clock& clock, LocalDataFileChooser* files, QObject* parent)
    : QObject(parent), m_updates(updates), m_feedbackReview(feedbackReview)
{
    if (!files) {
        // The view does not exist yet, so the chooser gets a function that looks it up when asked;
        // it yields null while there is no view.
        m_desktopFiles = std::make_unique<DesktopFileChooser>([this] { return m_view.data(); });
        files = m_desktopFiles.get();
    }
    m_page = std::make_unique<SettingsPageModel>(host, *files, defaults, clock);
    UpdateSettingsSection::addTo(m_sections, updates);
    TrackingSettingsSections::addTo(m_sections);
    NotificationSettingsSections::addTo(m_sections);
    PrivacySettingsSection::addTo(m_sections);
    CardAppearanceSettingsSection::addTo(m_sections);
    // The lambda reads the sharing and session pointers when the section is built, so
    // sendInsightsThrough may be called after this registration but must come before the page is
    // built.
    m_sections.add(SettingsSection::localAI, SettingsSectionOrder::improvementReview,
                   [this](SettingsPageModel& page) {
                       return new VelmoFeedbackReviewSettingsSection(
                           page, m_feedbackReview, m_insightSharing, m_insightSession,
                           m_insightSession);
                   });
    DataSettingsSections::addTo(m_sections);
    LegalSettingsSection::addTo(m_sections);
    connect(&m_updates, &AppUpdateService::changed, this, [this] {
        // Changes before the view exists are dropped here; makePage passes the current value
        // instead.
        if (m_view)
            m_view->setHasUpdate(m_updates.hasUpdate());
    });
}

// Defined here because the unique_ptr members need complete types, which the header only declares.
// The page is destroyed before the desktop chooser it refers to.
SettingsScreenProvider::~SettingsScreenProvider() = default;

QList<TaskFilter::Kind> SettingsScreenProvider::destinations() const
{
    return {TaskFilter::Kind::settings};
}

QWidget* SettingsScreenProvider::makePage(const TaskFilter&)
{
    if (m_areas)
        for (const ScreenAreas::SettingsSection& section : m_areas->settingsSections())
            m_sections.add(SettingsSections::fromRaw(section.entry), section.order,
                           [make = section.make](SettingsPageModel&) { return make(); });
    m_view = new SettingsView(*m_page, m_sections, m_updates.hasUpdate());
    return m_view;
}

void SettingsScreenProvider::showPage(const TaskFilter&)
{
    // Redraws from current state each time the page is shown, since the widgets are kept between
    // visits.
    m_page->refresh();
}

#include "moc_SettingsScreenProvider.cpp"
