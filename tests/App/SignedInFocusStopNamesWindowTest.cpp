// Every place the keyboard stops at in the places a signed-in session opens has a name a screen
// reader speaks: the forum with its sheets, the consent sheets of the sharing settings, the
// account's confirmations and the sheets of "Apps conectados". Each sheet takes the keyboard when
// it opens and Tab stays inside it.
#include "Admin/AdminPages.h"
#include "Admin/Widgets/AdminUserDirectoryTableView.h"
#include "App/MainWindow/MainWindowState.h"
#include "DesignSystem/Controls/AccessiblePopovers.h"
#include "Forum/ForumPages.h"
#include "Integrations/ConnectedApps/ConnectedAppsPages.h"
#include "OpenedWindows.h"
#include "Settings/SettingsSection.h"
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackReviewSettingsSection.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Settings/Widgets/SettingsSidebarRow.h"
#include "Settings/Widgets/SettingsView.h"
#include "Settings/Widgets/Sharing/VelmoInsightConsentSheet.h"
#include "Sharing/ProfileUsageSharingSectionModel.h"
#include "SignedInWindowTest.h"
#include "TestWait.h"
#include "UnnamedFocusStops.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using TestSupport::chosenFromMenu;
using TestSupport::openedByPressing;
using TestSupport::shownBy;

// The fixture behind a table of places: the test makes a fresh signed-in window for each place,
// runs its `open` and hands the widget that comes back to the keyboard check, together with the
// main window. The helpers build on one another: destination() navigates, forumFeed() and
// ownerDirectory() wait for what the backend sends, and openPost() and moderationConsole() start
// from the feed. An opener gives the main window when the place is a page of it and the sheet's
// window otherwise; some give null when a widget on the way is missing.
class SignedInFocusStopNamesWindowTest : public TestSupport::SignedInWindowTest {
protected:
    // A place of the window: how to open it, and the window Tab then walks.
    struct Place {
        QString name;
        // Takes the fixture as an argument, since the table is built before there is a window:
        // `window` is read only when the opener runs.
        std::function<QWidget*(SignedInFocusStopNamesWindowTest&)> open;
        // Connected services outside the test isolation, as "Apps conectados" and the owner's
        // directory need them.
        bool connectsApps = false;
        // What the signed-in member is on the backend when the window opens; none: a moderator
        // who has accepted the rules.
        std::function<void(ContractBackend::Member&)> member{};
    };

    QList<Place> places();

    // Pending events are processed once, with no wait for the backend: callers that need its data
    // wait for it themselves.
    QWidget* destination(const TaskFilter& page)
    {
        window->state().navigateFromSidebar(page);
        QCoreApplication::processEvents();
        return window.get();
    }
    // The settings view is asked for only after navigating there, and null is passed on when there
    // is none. The entry opens inside the main window, so that is what comes back.
    QWidget* settingsEntry(SettingsSection section)
    {
        destination(TaskFilter(TaskFilter::Kind::settings));
        SettingsView* view = window->settingsScreens()->view();
        if (!view)
            return nullptr;
        QTest::mouseClick(view->sidebarRow(section), Qt::LeftButton);
        QCoreApplication::processEvents();
        return window.get();
    }
    // The forum's feed once the backend's page is on screen.
    QWidget* forumFeed()
    {
        // The wait is for the post titled postTitle, so a test has to seed that post first. A
        // timeout is recorded as a failure and the caller still goes on.
        destination(TaskFilter(ForumPages::forum));
        EXPECT_TRUE(TestSupport::waitFor([this] { return button(postTitle) != nullptr; }));
        return window.get();
    }
    QAbstractButton* button(const QString& title) const { return button(window.get(), title); }
    // The visible, enabled button titled `title` in `within`'s window; null when none.
    static QAbstractButton* button(QWidget* within, const QString& title)
    {
        // Accessible names count as well as texts, because a button that shows only an icon has no
        // text. isVisibleTo() looks at the widgets between the button and `within`, so a button in
        // a hidden panel is passed over. When several match, the first one found wins.
        for (QAbstractButton* shown : within->findChildren<QAbstractButton*>())
            if ((shown->text() == title || shown->accessibleName() == title) &&
                shown->isVisibleTo(within) && shown->isEnabled())
                return shown;
        return nullptr;
    }
    // The window the row starting with `entry` opened, from the first of the actions menus
    // named `menuName` that offers it.
    QWidget* chosenFromAny(const QString& menuName, const QString& entry)
    {
        // Many menus share one name, and only opening a menu tells whether it has the entry, so
        // they are tried in turn.
        for (QAbstractButton* shown : window->findChildren<QAbstractButton*>())
            if (shown->accessibleName() == menuName && shown->isVisibleTo(window.get()))
                if (QWidget* menu = openedByPressing(shown)) {
                    if (QWidget* opened = chosenFromMenu(menu, entry))
                        return opened;
                    // Closed before the next menu is tried, since an open popup would take the
                    // next press for itself.
                    menu->close();
                }
        return nullptr;
    }
    // The open post, with its comments, in the window's detail column.
    QWidget* openPost(const QString& title)
    {
        // The feed is waited for by postTitle alone, so a different `title` has to arrive with the
        // same page of the feed. The "Responder" button is then the sign that the post itself is
        // on screen.
        forumFeed();
        QTest::mouseClick(button(title), Qt::LeftButton);
        EXPECT_TRUE(TestSupport::waitFor(
            [this] { return button(QStringLiteral("Responder")) != nullptr; }));
        return window.get();
    }
    // The owner's directory once the backend's first page of members is on screen.
    QWidget* ownerDirectory()
    {
        // The places that use this set the owner's role and connectsApps. The table is looked up
        // anew at each poll, as it may not exist yet at the first.
        destination(TaskFilter(AdminPages::ownerDirectory));
        EXPECT_TRUE(TestSupport::waitFor([this] {
            const auto* table = window->findChild<AdminUserDirectoryTableView*>();
            return table && table->isVisible() && table->model()->rowCount() > 0;
        }));
        return window.get();
    }
    // The moderation console once the backend's queue is on screen.
    QWidget* moderationConsole()
    {
        // A report has to be seeded beforehand, as the wait is for the button that reviews it. The
        // null check comes first because button() reads through `console`.
        forumFeed();
        QWidget* console = openedByPressing(button(QStringLiteral("Moderação")));
        EXPECT_TRUE(console && TestSupport::waitFor([console] {
                        return button(console, QStringLiteral("Revisar ação")) != nullptr;
                    }));
        return console;
    }

    // Used both to seed the post and to find it, so the two cannot drift apart.
    const QString postTitle = QStringLiteral("Modo escuro no calendário");
    // A bug report, which only a developer or the owner reads.
    const QString bugTitle = QStringLiteral("Lembrete duplicado");
};

// Each opener runs in a window of its own, so it goes the whole way to its sheet again. Openers
// with a separate `return nullptr` spell out `-> QWidget*`, because a lambda's deduced return type
// must be the same in all its returns.
QList<SignedInFocusStopNamesWindowTest::Place> SignedInFocusStopNamesWindowTest::places()
{
    using Test = SignedInFocusStopNamesWindowTest;
    // Applied after makeModerator(), so the rules stay accepted.
    const auto owner = [](ContractBackend::Member& member) {
        member.role = member.type = QStringLiteral("owner");
    };
    QList<Place> all{
        {QStringLiteral("Fórum dos Pelmar"), [](Test& test) { return test.forumFeed(); }},
        {QStringLiteral("Fórum: Regras da comunidade"),
         [](Test& test) {
             test.forumFeed();
             return openedByPressing(test.button(QStringLiteral("Regras da comunidade")));
         }},
        {QStringLiteral("Fórum: Criar publicação"),
         [](Test& test) {
             test.forumFeed();
             return openedByPressing(test.button(QStringLiteral("Criar publicação")));
         }},
        {QStringLiteral("Fórum: Moderação"), [](Test& test) { return test.moderationConsole(); }},
        {QStringLiteral("Fórum: Moderação: Revisar ação"),
         [](Test& test) {
             QWidget* console = test.moderationConsole();
             // A console that did not open is passed on as null, since button() would read through
             // it.
             return console ? openedByPressing(button(console, QStringLiteral("Revisar ação")))
                            : nullptr;
         }},
        {QStringLiteral("Fórum: Saiba mais"),
         [](Test& test) {
             test.forumFeed();
             return openedByPressing(test.button(QStringLiteral("Saiba mais")));
         }},
        {QStringLiteral("Fórum: Denunciar publicação"),
         [](Test& test) {
             test.forumFeed();
             return test.chosenFromAny(QStringLiteral("Ações da publicação"),
                                       QStringLiteral("Denunciar"));
         }},
        {QStringLiteral("Fórum: Bloquear perfil"),
         [](Test& test) {
             test.forumFeed();
             return test.chosenFromAny(QStringLiteral("Ações da publicação"),
                                       QStringLiteral("Bloquear"));
         }},
        {QStringLiteral("Fórum: a publicação aberta"),
         [](Test& test) { return test.openPost(test.postTitle); }},
        {QStringLiteral("Fórum: Responder"),
         [](Test& test) {
             test.openPost(test.postTitle);
             return openedByPressing(test.button(QStringLiteral("Responder")));
         }},
        {QStringLiteral("Fórum: Editar comentário"),
         [](Test& test) {
             test.openPost(test.postTitle);
             return test.chosenFromAny(QStringLiteral("Ações do comentário"),
                                       QStringLiteral("Editar comentário"));
         }},
        {QStringLiteral("Fórum: Denunciar comentário"),
         [](Test& test) {
             test.openPost(test.postTitle);
             return test.chosenFromAny(QStringLiteral("Ações do comentário"),
                                       QStringLiteral("Denunciar"));
         }},
        {QStringLiteral("Fórum: Editar publicação"),
         [](Test& test) {
             test.forumFeed();
             return test.chosenFromAny(QStringLiteral("Ações da publicação"),
                                       QStringLiteral("Editar publicação"));
         }},
        {QStringLiteral("Fórum: Excluir publicação"),
         [](Test& test) {
             test.forumFeed();
             return test.chosenFromAny(QStringLiteral("Ações da publicação"),
                                       QStringLiteral("Excluir publicação"));
         }},
        {QStringLiteral("Fórum: Regras da comunidade a aceitar"),
         [](Test& test) {
             test.forumFeed();
             return openedByPressing(test.button(QStringLiteral("Regras da comunidade")));
         },
         false,
         [](ContractBackend::Member& member) {
             // makeModerator() has just made this member a moderator who accepted the rules. Both
             // are undone here, so the button that opened the rules earlier in the table now opens
             // them for somebody who has yet to accept them.
             member.role = QStringLiteral("member");
             member.acceptedPolicy.reset();
         }},
        {QStringLiteral("Administração"), [](Test& test) { return test.ownerDirectory(); }, true,
         owner},
        {QStringLiteral("Administração: Perfil"),
         [](Test& test) -> QWidget* {
             QWidget* directory = test.ownerDirectory();
             auto* table = directory->findChild<AdminUserDirectoryTableView*>();
             if (!table)
                 return nullptr;
             return shownBy([table] {
                 // An item view takes its mouse presses on the viewport, and visualRect() answers
                 // in the viewport's coordinates, so the centre of row 0, column 0 can be clicked
                 // as it stands.
                 QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                                   table->visualRect(table->model()->index(0, 0)).center());
             });
         },
         true, owner},
        {QStringLiteral("Fórum: um relato de bug aberto, com as versões e o link"),
         [](Test& test) { return test.openPost(test.bugTitle); }, false, owner},
        {QStringLiteral("Conta com a sessão do dono"),
         [](Test& test) {
             test.ownerDirectory();
             test.window->state().setAccountMenuPresented(true);
             // The popover is read only after the state's change has been delivered.
             TestSupport::deliverPostedEvents();
             return test.window->accountMenuPopover()->window();
         },
         true, owner},
        {QStringLiteral("Fórum: Criar publicação de bug com as versões"),
         [](Test& test) -> QWidget* {
             test.forumFeed();
             QWidget* composer = openedByPressing(test.button(QStringLiteral("Criar publicação")));
             auto* category = composer ? composer->findChild<QComboBox*>() : nullptr;
             if (!category)
                 return nullptr;
             // Only the start of the label is matched, so whatever follows "Bug" does not matter.
             // The category is set before the next control is looked up, because button() finds
             // only what is visible and enabled at that moment.
             category->setCurrentIndex(
                 category->findText(QStringLiteral("Bug"), Qt::MatchStartsWith));
             button(composer, QStringLiteral("Compartilhar versão do app e do sistema"))->click();
             // Lets the composer take in both changes before Tab walks it.
             TestSupport::deliverPostedEvents();
             return composer;
         }},
        {QStringLiteral("Rastreamento: compartilhamento de uso"),
         [](Test& test) {
             test.settingsEntry(SettingsSection::tracking);
             return openedByPressing(test.button(ProfileUsageSharingSectionModel::enableTitle));
         }},
        {QStringLiteral("IA neste computador: envio de melhorias"),
         [](Test& test) -> QWidget* {
             QWidget* entry = test.settingsEntry(SettingsSection::localAI);
             // dynamic_cast asks the object itself, so the section needs no meta-object of its
             // own, which a typed findChild() would go by. Without an entry the loop runs over an
             // empty list and the place gives null.
             for (QWidget* child : entry ? entry->findChildren<QWidget*>() : QWidgetList())
                 if (auto* section = dynamic_cast<VelmoFeedbackReviewSettingsSection*>(child))
                     return shownBy([section] { section->sendingSwitch()->click(); });
             return nullptr;
         }},
        {QStringLiteral("Sessão iniciada"),
         [](Test& test) {
             // The session is already signed in, so asking for the sign-in sheet should bring the
             // signed-in card; its "Encerrar sessão" button is checked to be sure that this is the
             // sheet walked.
             QWidget* sheet = shownBy([&test] { test.window->state().setSignInPresented(true); });
             EXPECT_TRUE(sheet && button(sheet, QStringLiteral("Encerrar sessão")))
                 << "the signed-in card";
             return sheet;
         }},
        {QStringLiteral("Conta: Excluir conta do Fórum"),
         [](Test& test) {
             test.settingsEntry(SettingsSection::account);
             return openedByPressing(test.button(QStringLiteral("Excluir conta do Fórum")));
         }},
    };
    // Each pair is a button of the page and the menu row to pick from it: the one ending in
    // "Discord" becomes the place "Apps conectados: Discord". Only the first pair names its type;
    // the list's element type is deduced from it.
    for (const std::pair<QString, QString>& choice : {
             std::pair{QStringLiteral("Adicionar conta de e-mail"),
                       QStringLiteral("Google Gmail (configurar)")},
             {QStringLiteral("Adicionar conta de e-mail"), QStringLiteral("Outlook (configurar)")},
             {QStringLiteral("Adicionar conta de mensagens"), QStringLiteral("WhatsApp Business")},
             {QStringLiteral("Adicionar conta de mensagens"), QStringLiteral("Discord")},
             {QStringLiteral("Conectar repositório"), QStringLiteral("GitHub — colar token")},
             {QStringLiteral("Conectar repositório"),
              QStringLiteral("Bitbucket — colar Access Token")},
         })
        all.push_back({QStringLiteral("Apps conectados: ") + choice.second,
                       [choice](Test& test) {
                           // `choice` is captured by value because the opener runs long after this
                           // loop has ended.
                           test.destination(TaskFilter(ConnectedAppsPages::connectedApps));
                           return chosenFromMenu(openedByPressing(test.button(choice.first)),
                                                 choice.second);
                       },
                       true});
    return all;
}

} // namespace

// One backend serves the whole loop, so what is seeded here has to last through all the places. An
// opener may open a confirmation but must not confirm it: really deleting the post, for instance,
// would take it away from the places after.
TEST_F(SignedInFocusStopNamesWindowTest, EveryFocusStopOfEveryPlaceASessionOpensHasAName)
{
    DesignSystem::AccessiblePopovers::install();
    // Posts and comments come both from this second member and from the one signed in, so the feed
    // holds menus for one's own content and for somebody else's.
    ContractBackend::Member& other = server.accounts().memberOf(ContractBackend::Seat::developer);
    ContractBackend::Post& post =
        server.forum().seedPost(other, QStringLiteral("suggestion"), postTitle,
                                QStringLiteral("Um tema escuro para a grade da semana."));
    server.forum().seedComment(other, post, QStringLiteral("Também no mês, por favor."));
    server.forum().seedComment(member(), post, QStringLiteral("Concordo com o tema escuro."));
    server.forum().seedPost(member(), QStringLiteral("suggestion"),
                            QStringLiteral("Lembrete repetido"),
                            QStringLiteral("Um lembrete que volta a cada hora."));
    ContractBackend::Post& bug =
        server.forum().seedPost(other, QStringLiteral("bug"), bugTitle,
                                QStringLiteral("O lembrete das 9h chega duas vezes."));
    // Set on the stored post directly, so the opened report has versions and a link to show.
    bug.appVersion = QStringLiteral("1.4.0");
    bug.macOSVersion = QStringLiteral("Ubuntu 24.04");
    bug.linkUrl = QStringLiteral("https://orv.example/relatos/42");
    server.forum().seedComment(other, bug, QStringLiteral("Acontece desde ontem."));
    // Reported from a third seat, which gives the moderation queue the entry that
    // moderationConsole() waits for.
    server.forum().seedReport(server.accounts().memberOf(ContractBackend::Seat::member),
                              QStringLiteral("post"), post.id, QStringLiteral("spam"),
                              QStringLiteral("Propaganda."));
    const QList<Place> table = places();
    for (const Place& place : table) {
        SCOPED_TRACE(place.name.toStdString());
        // Set before the window is made. A place that connects apps turns the isolation off, and
        // the next one without them turns it on again.
        flags.isRunningForTests = !place.connectsApps;
        // The backend keeps the same member from place to place, so the role and the accepted
        // rules are put back first and the place's own change comes after. Otherwise a place
        // without a change would inherit the owner's role from the one before it.
        makeModerator();
        if (place.member)
            place.member(member());
        window = shownSignedInWindow();
        QWidget* walked = place.open(*this);
        const QStringList faults = TestSupport::keyboardFaultsOfPlace(walked, window.get());
        // The faults are joined one to a line, and EXPECT lets the remaining places run, so a
        // single run reports them all.
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        // Destroyed here because assigning the next window would build it while this one was still
        // alive. What the closing leaves queued is then delivered before the next place begins.
        window.reset();
        TestSupport::deliverPostedEvents();
    }
    // Guards against a table that lost its places, over which the loop would pass with little
    // checked. The 24 listed places and the 6 of the connected apps make 30.
    EXPECT_GT(table.size(), 15);
}

// Nothing is asserted after the close: a fault in the teardown shows as a crash of the test
// itself.
TEST_F(SignedInFocusStopNamesWindowTest, AWindowClosedWithTheModerationConsoleOpenGoesWithoutAFault)
{
    makeModerator();
    // forumFeed() waits for this title. No report is seeded, so the console is opened by its
    // button and not by moderationConsole(), which would wait for one to review.
    server.forum().seedPost(server.accounts().memberOf(ContractBackend::Seat::developer),
                            QStringLiteral("suggestion"), postTitle, QStringLiteral("Corpo."));
    window = shownSignedInWindow();
    forumFeed();
    QWidget* console = openedByPressing(button(QStringLiteral("Moderação")));
    // Stops the test here, as the next line reads through the pointer.
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->windowTitle(), QStringLiteral("Moderação"));
    // The console's going empties the model's moderation, which the feed hears while it goes.
    window.reset();
    TestSupport::deliverPostedEvents();
}
