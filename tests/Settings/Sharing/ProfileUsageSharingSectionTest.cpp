#include "Settings/Widgets/Sharing/ProfileUsageSharingSection.h"

#include "../ScriptedSettingsHost.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Update/AppUpdateService.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"
#include "Settings/Widgets/Sharing/ProfileUsageDisclosureSheet.h"
#include "Sharing/ProfileUsageSharing.h"
#include "SharingContractFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>

using Model = ProfileUsageSharingSectionModel;

namespace {

// The settings page on "Rastreamento" with the section registered over the member's session,
// the service's stores in memory.
class ProfileUsageSharingSectionTest : public SharingContractFixture, protected SettingsPageParts {
protected:
    ProfileUsageSharingSectionTest() { session.signOut(); }

    ProfileUsageSharingSection* showPage(int width)
    {
        updates = std::make_unique<AppUpdateService>(AppUpdateService::Environment{
            *SettingsPageParts::defaults, transport, SettingsPageParts::clock,
            [] {
                return VersionAndBuild{QStringLiteral("1.2.0"), 5};
            },
            [] { return std::optional<QUrl>(); }, [] { return false; }, [] { return QString(); },
            [](const QString&) {}, true});
        SettingsPageParts::defaults->setString("settings.section", "tracking");
        provider = std::make_unique<SettingsScreenProvider>(
            host, *updates, *SettingsPageParts::defaults, SettingsPageParts::clock, &files);
        provider->sections().add(SettingsSection::tracking, SettingsSectionOrder::usageSharing,
                                 [this](SettingsPageModel& page) {
                                     return new ProfileUsageSharingSection(
                                         page, sharing, session,
                                         SharingContractFixture::store.context(), &session);
                                 });
        frame = std::make_unique<QWidget>();
        auto* page = provider->makePage(TaskFilter::Kind::settings);
        page->setParent(frame.get());
        frame->resize(width, 900);
        page->resize(frame->size());
        frame->show();
        provider->showPage(TaskFilter(TaskFilter::Kind::settings));
        QCoreApplication::processEvents();
        return frame->findChild<ProfileUsageSharingSection*>();
    }
    void render(const QString& name, QWidget& widget, int width, DesignSystem::ColorScheme scheme)
    {
        widget.setPalette(DesignSystem::appPalette(scheme));
        if (&widget == frame.get()) {
            frame->resize(width, 900);
            provider->view()->resize(frame->size());
        }
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
        const QString folder = QStringLiteral(ORV_RENDER_DIR);
        QDir().mkpath(folder);
        const QString file =
            QStringLiteral("%1-%2-%3.png")
                .arg(name, QString::number(width),
                     scheme == DesignSystem::ColorScheme::dark ? QStringLiteral("dark")
                                                               : QStringLiteral("light"));
        EXPECT_TRUE(widget.grab().save(QDir(folder).filePath(file)));
        QWidget* probed =
            &widget == frame.get()
                ? static_cast<QWidget*>(frame->findChild<ProfileUsageSharingSection*>())
                : &widget;
        const QStringList low = TestSupport::lowContrast(probed).findings;
        EXPECT_TRUE(low.isEmpty()) << file.toStdString() << "\n" << low.join('\n').toStdString();
    }
    void renderPage(const QString& name)
    {
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
            for (const int width : {1024, 1920})
                render(name, *frame, width, scheme);
    }
    bool visible(QWidget* widget) const { return widget->isVisibleTo(frame.get()); }
    static QString descriptionOf(QWidget* widget)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }

    std::unique_ptr<Platform::UserDefaults> receipts = Platform::UserDefaults::makeInMemory();
    std::unique_ptr<Platform::UserDefaults> deletions = Platform::UserDefaults::makeInMemory();
    ProfileUsageSharing sharing{
        {*receipts, *deletions, SharingContractFixture::clock, timers, false}};
    Platform::NetworkHttpTransport transport;
    std::unique_ptr<AppUpdateService> updates;
    std::unique_ptr<SettingsScreenProvider> provider;
    std::unique_ptr<QWidget> frame;
};

} // namespace

TEST_F(ProfileUsageSharingSectionTest, WithoutASignedInProfileItOnlyAsksToSignIn)
{
    ProfileUsageSharingSection* section = showPage(1024);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->headerLabel()->text(), Model::header);
    EXPECT_EQ(section->footerLabel()->text(), Model::footer);
    EXPECT_TRUE(visible(section->signInLabel()));
    EXPECT_FALSE(visible(section->enableButton()));
    EXPECT_FALSE(visible(section->disableButton()));
    renderPage(QStringLiteral("usage-sharing-signed-out"));

    // An expired session, even with its profile known, offers nothing either.
    session.signIn(profile);
    session.expire();
    EXPECT_TRUE(visible(section->signInLabel()));
    EXPECT_FALSE(visible(section->enableButton()));
}

TEST_F(ProfileUsageSharingSectionTest, ConsentIsGivenOnlyThroughTheSheetAndTheSectionFollowsIt)
{
    session.signIn(profile);
    ProfileUsageSharingSection* section = showPage(1024);
    ASSERT_TRUE(section);
    EXPECT_FALSE(visible(section->signInLabel()));
    ASSERT_TRUE(visible(section->enableButton()));
    renderPage(QStringLiteral("usage-sharing-offer"));

    // The keyboard reaches the button and opens the sheet, which takes the focus.
    frame->activateWindow();
    section->enableButton()->setFocus();
    QTest::keyClick(section->enableButton(), Qt::Key_Space);
    QCoreApplication::processEvents();
    ProfileUsageDisclosureSheet* sheet = section->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), sheet->consent());
    EXPECT_FALSE(sheet->activateButton()->isEnabled());
    EXPECT_EQ(descriptionOf(sheet->activateButton()), Model::activateReason);
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
        render(QStringLiteral("usage-sharing-sheet"), *sheet, sheet->width(), scheme);

    // "Agora não" keeps the tick for the next opening.
    QTest::keyClick(sheet->consent(), Qt::Key_Space);
    EXPECT_TRUE(sheet->activateButton()->isEnabled());
    QTest::keyClick(sheet, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(section->sheet());
    EXPECT_TRUE(server.requests().isEmpty()) << "nothing is sent before the consent";
    section->enableButton()->click();
    QCoreApplication::processEvents();
    sheet = section->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->consent()->isChecked());

    // "Ativar" closes the sheet at once; the section turns active once the service is done.
    sheet->activateButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(section->sheet());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !sharing.isWorking(); }, TestSupport::patienceMs));
    EXPECT_TRUE(visible(section->disableButton()));
    EXPECT_TRUE(section->disableButton()->isEnabled());
    EXPECT_FALSE(visible(section->enableButton()));
    EXPECT_EQ(section->messageLabel()->text(), ProfileUsageSharing::syncedText);
    EXPECT_EQ(server.accounts().memberOf(ContractBackend::Seat::member).usageConsent, "active");
    // Drawn afresh, so that no button is still fading in from its busy look.
    section = showPage(1024);
    renderPage(QStringLiteral("usage-sharing-active"));

    // Switching off needs no confirmation.
    section->disableButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !sharing.isWorking(); }, TestSupport::patienceMs));
    EXPECT_TRUE(visible(section->enableButton()));
    EXPECT_EQ(section->messageLabel()->text(), ProfileUsageSharing::disabledText);
    EXPECT_EQ(server.accounts().memberOf(ContractBackend::Seat::member).usageConsent, "revoked");
}

TEST_F(ProfileUsageSharingSectionTest, SigningOutWhileTheSheetIsOpenDisablesActivation)
{
    session.signIn(profile);
    ProfileUsageSharingSection* section = showPage(1024);
    section->enableButton()->click();
    QCoreApplication::processEvents();
    ProfileUsageDisclosureSheet* sheet = section->sheet();
    ASSERT_TRUE(sheet);
    sheet->consent()->setChecked(true);
    EXPECT_TRUE(sheet->activateButton()->isEnabled());
    session.signOut();
    EXPECT_FALSE(sheet->activateButton()->isEnabled());
    section->model().activate();
    EXPECT_TRUE(server.requests().isEmpty());
}
