/*
 * Builds the settings page over scripted parts and a local HTTP server, then reads it as a user
 * would: by the texts on show, the state of the controls and the records they write. A test stores
 * the entry to open in the defaults, calls show() and works on the returned view, finding controls
 * by their title or their section's header. Release checks run against the local server, and the
 * open page has to follow their result without being built again. Three tests end by rendering the
 * page.
 */
#include "Settings/Widgets/SettingsView.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "LocalHttpServer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Routines/RitualPreferencesStore.h"
#include "Routines/TaskNotificationPreferences.h"
#include "ScriptedSettingsHost.h"
#include "Settings/NotificationSettingsModel.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Update/AppUpdateService.h"
#include "Settings/Widgets/SettingsFormSection.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Settings/Widgets/SettingsSidebarRow.h"
#include "TestRecords.h"
#include "TestTime.h"
#include "TestWait.h"

#include "ScreenRenders.h"
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

using TestSupport::LocalHttpServer;

namespace {

class SettingsViewTest : public ::testing::Test, protected SettingsPageParts {
protected:
    // The server's address is handed over as a function, so it is read when the service asks for
    // it and not fixed here.
    SettingsViewTest()
    {
        updates = std::make_unique<AppUpdateService>(AppUpdateService::Environment{
            *defaults, transport, clock,
            [] {
                return VersionAndBuild{QStringLiteral("1.2.0"), 5};
            },
            [this] { return std::optional(server.baseUrl()); }, [] { return false; },
            [] { return QString(); }, [](const QString&) {}, true});
    }
    // Replaces the provider and the frame on every call, so views, rows and sections taken from an
    // earlier call must not be used afterwards. The page is a child of the frame, which deletes
    // it. The entry to open has to be in the defaults before the call.
    SettingsView* show()
    {
        provider = std::make_unique<SettingsScreenProvider>(host, *updates, *review, *defaults,
                                                            clock, &files);
        frame = std::make_unique<QWidget>();
        auto* page = provider->makePage(TaskFilter(TaskFilter::Kind::settings));
        page->setParent(frame.get());
        frame->resize(1024, 800);
        page->resize(frame->size());
        frame->show();
        provider->showPage(TaskFilter(TaskFilter::Kind::settings));
        QCoreApplication::processEvents();
        return provider->view();
    }
    // The assertion ends this helper and not the calling test, which goes on after a failed check.
    void checkWithRelease(const QByteArray& manifest)
    {
        server.replyTo("/v1/app/latest", 200, manifest);
        ASSERT_TRUE(TestSupport::waitUntilFinished(updates->checkForUpdates()));
    }
    // Visibility is asked relative to `root`, so the texts of a page that was never put on screen
    // can be read as well. `root` itself is not included. The result is a snapshot and has to be
    // taken again after a change.
    QStringList shownTexts(QWidget* root) const
    {
        // In the order of the widget tree, depth first.
        QStringList texts;
        for (const QWidget* widget : root->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(root))
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(widget);
                label && !label->text().isEmpty())
                texts << label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
                button && !button->text().isEmpty())
                texts << button->text();
        }
        return texts;
    }
    // The page in both appearances; the steps' own `beforeGrab` runs once the page has its
    // width (a scroll to a section).
    void render(const QString& name, TestSupport::ScreenRenderSteps steps)
    {
        steps.height = 800;
        // The caller's callback is copied into `before` ahead of the assignment; looked up in
        // `steps` later, it would be this very lambda and call itself. The resize comes first so
        // that a scroll is worked out for the final width.
        steps.beforeGrab = [this, before = steps.beforeGrab](const auto& pass) {
            provider->view()->resize(frame->size());
            if (before)
                before(pass);
            // Handling events can post new ones, as when a resize leads to a layout, so one turn
            // may not settle the page.
            for (int turn = 0; turn < 8; ++turn)
                QCoreApplication::processEvents();
        };
        TestSupport::renderScreens(*frame, QStringLiteral("settings-view-") + name, steps);
    }

    // Returns null when no section has that header. A section may have no header label at all,
    // hence the check before its text is read.
    static SettingsFormSection* sectionHeaded(QWidget* root, const QString& header)
    {
        for (auto* section : root->findChildren<SettingsFormSection*>())
            if (section->headerLabel() && section->headerLabel()->text() == header)
                return section;
        return nullptr;
    }
    // Takes the first control in tree order whose text matches exactly, or null. Two sections can
    // hold the same title, so a caller passes the section as `root` when it matters which one is
    // meant.
    template <class T = DesignSystem::AppActionButton>
    static T* titled(QWidget* root, const QString& title)
    {
        for (T* control : root->findChildren<T*>())
            if (control->text() == title)
                return control;
        return nullptr;
    }

    // The order of the members matters: the service is built on `transport`, and destruction runs
    // backwards, so the frame with its widgets goes first, then the provider, and the services
    // they were given after them.
    LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    std::unique_ptr<AppUpdateService> updates;
    // The review of ideas the page's section shows, kept apart from the user's.
    Platform::UnavailableLanguageModel reviewModel;
    std::unique_ptr<Assistant::VelmoFeedbackCaptureService> review =
        Assistant::VelmoFeedbackCaptureService::forProcess(true, reviewModel);
    std::unique_ptr<SettingsScreenProvider> provider;
    std::unique_ptr<QWidget> frame;
};

TEST_F(SettingsViewTest, TheSidebarOpensOnTheStoredEntryAndMarksOnlyTheUpdatesRow)
{
    SettingsView* view = show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sidebarRows().first()->parentWidget()->width(), SettingsView::sidebarWidth);
    // Nothing was stored yet, so the page falls back to the account entry.
    EXPECT_TRUE(view->sidebarRow(SettingsSection::account)->isSelected());
    EXPECT_TRUE(shownTexts(view).contains(QStringLiteral("Excluir dados locais")));
    QTest::mouseClick(view->sidebarRow(SettingsSection::data), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(defaults->stringValue("settings.section"), QStringLiteral("data"));
    EXPECT_TRUE(shownTexts(view).contains(QStringLiteral("Criar dados de exemplo")));

    // A new page opens where the last one was left.
    view = show();
    EXPECT_TRUE(view->sidebarRow(SettingsSection::data)->isSelected());
    for (const SettingsSidebarRow* row : view->sidebarRows())
        EXPECT_FALSE(row->showsUpdateDot()) << row->text().toStdString();
    // Newer than the installed 1.2.0 but without an installer or a digest, which is enough to mark
    // the row. The view is the one already open, so its sidebar must pick up the result by itself.
    checkWithRelease(R"({"version":"1.3.0"})");
    for (const SettingsSidebarRow* row : view->sidebarRows()) {
        const bool isUpdates = row->section() == SettingsSection::updates;
        EXPECT_EQ(row->showsUpdateDot(), isUpdates) << row->text().toStdString();
        EXPECT_EQ(row->accessibleDescription(),
                  isUpdates ? QStringLiteral("Atualização disponível") : QString());
    }
}

TEST_F(SettingsViewTest, TheTrackingEntryShowsItsSectionsInOrderAndWritesTheRecord)
{
    defaults->setString("settings.section", "tracking");
    SettingsView* view = show();
    const QStringList texts = shownTexts(view->form());
    const QStringList order = {"Rastreador automático", "Organizar meu dia automaticamente",
                               "Rastreamento", "Pausas", "Privacidade"};
    // A missing text gives -1 from indexOf, and because the comparison is strict it fails just
    // like a text out of order.
    qsizetype last = -1;
    for (const QString& text : order) {
        const qsizetype at = texts.indexOf(text);
        EXPECT_GT(at, last) << text.toStdString();
        last = at;
    }
    QCheckBox* queries = nullptr;
    for (QCheckBox* toggle : view->form()->findChildren<QCheckBox*>())
        if (toggle->text() == QStringLiteral("Guardar query strings de URLs"))
            queries = toggle;
    ASSERT_NE(queries, nullptr);
    // The record is changed outside the page, so the page is shown again before the click to take
    // the change in.
    settings->setTrackingEnabled(true);
    provider->showPage(TaskFilter(TaskFilter::Kind::settings));
    queries->click();
    EXPECT_TRUE(settings->storeURLQueryStrings());
    EXPECT_EQ(settings->updatedAt(), clock.now());
    EXPECT_TRUE(shownTexts(view->form()).contains(QStringLiteral("permitido")));
}

TEST_F(SettingsViewTest, WithoutASettingsRecordThePageIsUnavailable)
{
    ScriptedSettingsHost empty{store, nullptr};
    provider = std::make_unique<SettingsScreenProvider>(empty, *updates, *review, *defaults, clock,
                                                        &files);
    // Made without show(): the page gets no parent here, so the unique_ptr owns it.
    auto page =
        std::unique_ptr<QWidget>(provider->makePage(TaskFilter(TaskFilter::Kind::settings)));
    EXPECT_TRUE(provider->view()->isUnavailable());
    EXPECT_TRUE(shownTexts(page.get()).contains(QStringLiteral("Configurações indisponíveis")));
}

TEST_F(SettingsViewTest, AKnownReleaseIsShownWithItsNotesAndItsDownload)
{
    defaults->setString("settings.section", "updates");
    SettingsView* view = show();
    EXPECT_FALSE(shownTexts(view).contains(QStringLiteral("Atualização disponível")));
    // The address is spliced in because the local server's is known only at run time. The manifest
    // names an installer but no digest, the case in which the release is shown with its button
    // disabled. In the raw string \n stays two characters, which JSON then reads as a line break.
    checkWithRelease(
        R"({"version":"1.3.0","build":12,"releaseNotes":"Notas mais rápidas.\n\n- Exportação CSV revista.\n- Busca nas anotações.",
        "downloadURL":")" +
        server.baseUrl().toString().toUtf8() + R"(/Orv-Velmo-1.3.0.deb",
        "publishedAt":"2026-09-30T12:00:00Z"})");
    QStringList texts = shownTexts(view);
    for (const char* expected : {"Atualização disponível", "1.3.0 (build 12)", "O que muda",
                                 "Há uma versão nova abaixo.", "Atualizar"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    auto* update = view->findChild<DesignSystem::AppActionButton*>();
    for (auto* button : view->findChildren<DesignSystem::AppActionButton*>())
        if (button->text() == QStringLiteral("Atualizar"))
            update = button;
    EXPECT_FALSE(update->isEnabled()) << "no digest published";
    EXPECT_EQ(update->disabledText(),
              QStringLiteral("Esta versão ainda não tem verificação de integridade publicada"));
    render(QStringLiteral("release"), {.checksContrast = false});
}

// The notifications entry: its sections in order, each control available as the permission and
// the switches allow (with the reason when not), and each action's line in its own section.
TEST_F(SettingsViewTest, TheNotificationsEntryShowsRitualsAndRemindersAsThePermissionAllows)
{
    // The switches and the refusal are in place before the page is built. The refusal takes effect
    // once the permission is asked for; until then the status reads "Não solicitada".
    host.notificationDefaults->setBool(TaskNotificationPreferences::remindersEnabledKey, false);
    RitualPreferencesStore::setPreference({false, 21, 15}, RitualNotificationMoment::evening,
                                          *host.notificationDefaults);
    host.notificationCenter.setGrantsAuthorization(false);
    defaults->setString("settings.section", "notifications");
    SettingsView* view = show();
    const QStringList texts = shownTexts(view->form());
    qsizetype last = -1;
    for (const char* header : {"Rotinas", "Rituais", "Lembretes de tarefas", "Janelas"}) {
        const qsizetype at = texts.indexOf(QString::fromUtf8(header));
        EXPECT_GT(at, last) << header;
        last = at;
    }
    SettingsFormSection* rituals = sectionHeaded(view, QStringLiteral("Rituais"));
    SettingsFormSection* reminders = sectionHeaded(view, QStringLiteral("Lembretes de tarefas"));
    ASSERT_TRUE(rituals && reminders);
    // The permission status need not be there after the first turn of the event loop, so it is
    // waited for before the rest is read.
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            return shownTexts(rituals).contains(QStringLiteral("Não solicitada")) &&
                   shownTexts(reminders).contains(QStringLiteral("Não solicitada"));
        },
        TestSupport::patienceMs));
    EXPECT_TRUE(shownTexts(rituals).contains(QStringLiteral("0/4")));
    EXPECT_TRUE(shownTexts(reminders).contains(QStringLiteral("0/0")));

    // Only the moment switched off has its time picker off.
    for (QTimeEdit* picker : rituals->findChildren<QTimeEdit*>()) {
        const bool evening = picker->accessibleName().startsWith(QStringLiteral("Fechar o dia"));
        EXPECT_EQ(picker->isEnabled(), !evening) << picker->accessibleName().toStdString();
    }
    // With the reminders off only their synchronisation waits; the tests are never asked.
    auto* synchronize = titled(reminders, QStringLiteral("Autorizar e sincronizar"));
    EXPECT_FALSE(synchronize->isEnabled());
    // The reason names the switch and not the permission, although neither is on yet.
    EXPECT_EQ(synchronize->disabledText(),
              QStringLiteral("Ative os lembretes de tarefas para autorizar e sincronizar"));
    auto* ritualTest = titled(rituals, QStringLiteral("Enviar teste"));
    auto* reminderTest = titled(reminders, QStringLiteral("Enviar teste"));
    // A permission not yet asked for leaves the tests available, since sending one is what asks.
    EXPECT_TRUE(ritualTest->isEnabled());
    EXPECT_TRUE(reminderTest->isEnabled());

    titled(view, QStringLiteral("Abrir página Rotinas"))->click();
    EXPECT_TRUE(host.calls.contains(QStringLiteral("openRoutines")));

    // Sending a test asks; refused, each section says so and its test waits for the permission.
    const QString denied = QStringLiteral(
        "Notificações bloqueadas para o Orv-Velmo. Ative em Configurações do sistema > Notificações.");
    ritualTest->click();
    reminderTest->click();
    // The two requests are made one right after the other, so the wait ends once both sections
    // show the refusal and have their buttons off.
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            return shownTexts(rituals).contains(denied) && shownTexts(reminders).contains(denied) &&
                   !ritualTest->isEnabled() && !reminderTest->isEnabled();
        },
        TestSupport::patienceMs));
    for (auto* test : {ritualTest, reminderTest})
        EXPECT_EQ(test->disabledText(),
                  QStringLiteral(
                      "Permita notificações nas Configurações do sistema para enviar um teste"));
    EXPECT_TRUE(shownTexts(rituals).contains(QStringLiteral("Bloqueada no sistema")));
    titled<QCheckBox>(reminders, QStringLiteral("Receber lembretes de tarefas"))->click();
    // Unlike the test buttons, this one is available although the permission is blocked.
    EXPECT_TRUE(synchronize->isEnabled());
    ASSERT_TRUE(TestSupport::waitFor([&] { return shownTexts(reminders).contains(denied); },
                                     TestSupport::patienceMs));

    // The scroll is done for each picture, after render() has set the width, since a new width can
    // move the section.
    render(QStringLiteral("notifications"), {.beforeGrab = [&](const auto&) {
               view->formScrollArea()->ensureWidgetVisible(reminders);
           }});
}

TEST_F(SettingsViewTest, TheLocalAIEntryShowsTheImprovementReviewWithDetectionOff)
{
    defaults->setString("settings.section", "localAI");
    SettingsView* view = show();
    const QStringList texts = shownTexts(view->form());
    // The section has to appear with no language model at hand, its queue empty.
    for (const char* expected : {"Curadoria privada de melhorias", "Envio privado ao responsável",
                                 "Fila local de revisão", "Nenhum candidato para revisar"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    render(QStringLiteral("local-ai"), {.checksContrast = false, .widths = {1024}});
}

} // namespace
