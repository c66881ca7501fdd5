// The "Apps conectados" screen of a window: the page for its sidebar destination, which
// reaches the services (the keyring through the credentials' worker, the HTTP transport, the
// sign-ins, the user's browser, the desktop calendar) through the process's connected services.
#pragma once

#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <memory>

class ConnectedAppsPageModel;
class ConnectedAppsView;
class ConnectedServices;
struct ProcessFlags;

class ConnectedAppsScreenProvider final : public QObject, public ScreenProvider {
public:
    ConnectedAppsScreenProvider(const ProcessFlags& flags, ConnectedServices& services,
                                QObject* parent = nullptr);
    ~ConnectedAppsScreenProvider() override;

    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;

    // Null until the page was made.
    ConnectedAppsView* view() const;
    ConnectedAppsPageModel* model() const { return m_model.get(); }

private:
    const ProcessFlags& m_flags;
    ConnectedServices& m_services;
    std::unique_ptr<ConnectedAppsPageModel> m_model;
    QPointer<ConnectedAppsView> m_view;
};
