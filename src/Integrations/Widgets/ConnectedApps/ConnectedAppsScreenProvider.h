// The "Apps conectados" screen of a window: the page for its sidebar destination, with what
// the page needs to reach the services (the keyring through the credentials' worker, the HTTP
// transport, the user's browser, the desktop calendar) made here, once per window.
#pragma once

#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <memory>

class ConnectedAppCredentials;
class ConnectedAppsPageModel;
class ConnectedAppsView;
class DesktopCalendarConnection;
class ScreenHost;
struct ProcessFlags;
namespace Platform {
class NetworkHttpTransport;
class WebAuthBrowser;
} // namespace Platform

class ConnectedAppsScreenProvider final : public QObject, public ScreenProvider {
    Q_OBJECT
public:
    ConnectedAppsScreenProvider(ScreenHost& host, const ProcessFlags& flags,
                                QObject* parent = nullptr);
    ~ConnectedAppsScreenProvider() override;

    QList<TaskFilter::Kind> destinations() const override;
    QWidget* makePage(TaskFilter::Kind kind) override;
    void showPage(const TaskFilter& destination) override;

    // Null until the page was made.
    ConnectedAppsView* view() const;
    ConnectedAppsPageModel* model() const { return m_model.get(); }

private:
    ScreenHost& m_host;
    const ProcessFlags& m_flags;
    std::unique_ptr<Platform::NetworkHttpTransport> m_transport;
    std::unique_ptr<Platform::WebAuthBrowser> m_browser;
    std::unique_ptr<ConnectedAppCredentials> m_credentials;
    std::unique_ptr<DesktopCalendarConnection> m_calendar;
    std::unique_ptr<ConnectedAppsPageModel> m_model;
    QPointer<ConnectedAppsView> m_view;
};
