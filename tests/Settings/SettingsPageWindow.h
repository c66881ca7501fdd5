// The settings page in a window of its own, opened on one entry with the sections a test
// registers as a window would, and its pictures light and dark at a width, with the contrast of
// one section checked.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "ContrastProbe.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "ScriptedSettingsHost.h"
#include "Settings/Update/AppUpdateService.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Settings/Widgets/SettingsView.h"

#include "ScreenRenders.h"
#include <QCoreApplication>
#include <QDir>
#include <functional>

class SettingsPageWindow {
public:
    explicit SettingsPageWindow(SettingsPageParts& parts) : m_parts(parts) {}

    // Opens the page on `entry` ("tracking", ...) with the sections `add` registers.
    QWidget& show(const QString& entry, int width,
                  const std::function<void(SettingsSectionRegistry&)>& add)
    {
        updates = std::make_unique<AppUpdateService>(AppUpdateService::Environment{
            *m_parts.defaults, transport, m_parts.clock,
            [] {
                return VersionAndBuild{QStringLiteral("1.2.0"), 5};
            },
            [] { return std::optional<QUrl>(); }, [] { return false; }, [] { return QString(); },
            [](const QString&) {}, true});
        m_parts.defaults->setString("settings.section", entry);
        provider = std::make_unique<SettingsScreenProvider>(
            m_parts.host, *updates, *review, *m_parts.defaults, m_parts.clock, &m_parts.files);
        add(provider->sections());
        frame = std::make_unique<QWidget>();
        auto* page = provider->makePage(TaskFilter(TaskFilter::Kind::settings));
        page->setParent(frame.get());
        frame->resize(width, 900);
        page->resize(frame->size());
        frame->show();
        provider->showPage(TaskFilter(TaskFilter::Kind::settings));
        QCoreApplication::processEvents();
        return *frame;
    }

    // Renders the page in both appearances at both widths and checks the contrast of
    // `probed`'s texts.
    void render(const QString& name, QWidget* probed)
    {
        TestSupport::renderScreens(*frame, name,
                                   {.height = 900,
                                    .beforeGrab =
                                        [&](const TestSupport::ScreenRenderPass&) {
                                            provider->view()->resize(frame->size());
                                            for (int turn = 0; turn < 8; ++turn)
                                                QCoreApplication::processEvents();
                                            TestSupport::expectReadable(*probed, name);
                                        },
                                    .checksContrast = false});
    }

    Platform::NetworkHttpTransport transport;
    std::unique_ptr<AppUpdateService> updates;
    // The review of ideas the page's section shows, kept apart from the user's.
    Platform::UnavailableLanguageModel reviewModel;
    std::unique_ptr<Assistant::VelmoFeedbackCaptureService> review =
        Assistant::VelmoFeedbackCaptureService::forProcess(true, reviewModel);
    std::unique_ptr<SettingsScreenProvider> provider;
    std::unique_ptr<QWidget> frame;

private:
    SettingsPageParts& m_parts;
};
