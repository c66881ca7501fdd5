// The inbox page and a message's detail drawn offscreen over scripted accounts: a local server
// plays Gmail and Graph, the tokens sit in an in-memory keychain, and the real account access
// reads them. The rows, chips, stand-in texts and detail controls follow the models; rendered
// light and dark at 1024 and 1920 px and measured for contrast.
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Inbox/AccountMailAccess.h"
#include "Inbox/EmailDetailModel.h"
#include "Inbox/EmailTaskReviewModel.h"
#include "Inbox/InboxPageModel.h"
#include "Inbox/Widgets/EmailDetailView.h"
#include "Inbox/Widgets/EmailTaskReviewSheet.h"
#include "Inbox/Widgets/InboxMessageListModel.h"
#include "Inbox/Widgets/InboxView.h"
#include "InboxFixture.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/WebAuth/DesktopWebAuthBrowser.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

using Scheme = DesignSystem::ColorScheme;

struct ScriptedMail {
    QByteArray id;
    QByteArray from;
    QByteArray subject;
    QByteArray snippet;
    QByteArray date;
    bool unread = false;
    QByteArray extraHeaders; // further Gmail headers, as JSON objects with a leading comma
};

class InboxScreenViewTest : public InboxFixture {
protected:
    void SetUp() override
    {
        const QDateTime later = clock.now().addSecs(3600);
        OAuthTokenStore<GoogleToken>(keychain, GoogleToken::keychainService())
            .save({QStringLiteral("ya29.mail"), QStringLiteral("1//r"),
                   QStringLiteral("ana.souza@example.com"), later, ConnectedAppFeature::email,
                   std::nullopt},
                  ConnectedAppFeature::email, true);
        OAuthTokenStore<MicrosoftToken>(keychain, MicrosoftToken::keychainService())
            .save({QStringLiteral("eyJ.mail"), QStringLiteral("M.r"),
                   QStringLiteral("bia@contoso.com"), QStringLiteral("Bia"), later,
                   ConnectedAppFeature::email, std::nullopt},
                  ConnectedAppFeature::email, true);
    }

    void scriptGmail(const QList<ScriptedMail>& mails)
    {
        QByteArray list = "{\"messages\":[";
        for (qsizetype i = 0; i < mails.size(); ++i) {
            const ScriptedMail& mail = mails[i];
            list += (i ? ",{\"id\":\"" : "{\"id\":\"") + mail.id + "\"}";
            server.replyTo("GET", gmailMessagesPath + "/" + mail.id,
                           {200, "{\"id\":\"" + mail.id + "\",\"threadId\":\"t-" + mail.id +
                                     "\",\"snippet\":\"" + mail.snippet +
                                     "\",\"labelIds\":[\"INBOX\"" +
                                     (mail.unread ? ",\"UNREAD\"" : "") +
                                     "],\"payload\":{\"headers\":[{\"name\":\"From\",\"value\":\"" +
                                     mail.from + "\"},{\"name\":\"Subject\",\"value\":\"" +
                                     mail.subject + "\"},{\"name\":\"Date\",\"value\":\"" +
                                     mail.date + "\"}" + mail.extraHeaders + "]}}"});
        }
        server.replyTo("GET", gmailMessagesPath, {200, list + "]}"});
    }

    void scriptSampleAccounts()
    {
        scriptGmail({
            {"g1", "Carla Mendes <carla@obra.com.br>", "Aprovar orçamento da reforma até sexta",
             "Oi Ana, segue o orçamento revisado com os valores do piso e da pintura. Preciso "
             "da sua aprovação até sexta para reservar a equipe.",
             "Thu, 17 Dec 2026 09:12:00 -0300", true},
            {"g2", "\\\"Boletim Semanal\\\" <news@boletim.com.br>", "As notícias da semana",
             "Cinco leituras para o fim de semana, um guia de produtividade e as novidades do "
             "mercado.",
             "Thu, 17 Dec 2026 07:30:00 -0300", true,
             ",{\"name\":\"List-Unsubscribe\",\"value\":\"<https://boletim.com.br/sair?u=1>\"},"
             "{\"name\":\"List-Unsubscribe-Post\",\"value\":\"List-Unsubscribe=One-Click\"}"},
            {"g3", "Banco Azul <faturas@bancoazul.com.br>", "Sua fatura de dezembro chegou",
             "O valor da fatura é R$ 1.284,90 com vencimento em 22/12.",
             "Wed, 16 Dec 2026 18:00:00 -0300"},
        });
        server.replyTo(
            "GET", graphInboxPath,
            {200, R"({"value":[{"id":"o1","subject":"Reunião de planejamento 2027","isRead":false,)"
                  R"("bodyPreview":"Convite: terça, 10h, sala 3. Traga os números do trimestre.",)"
                  R"("from":{"emailAddress":{"name":"Diego Prado","address":"diego@contoso.com"}},)"
                  R"("receivedDateTime":"2026-12-17T11:00:00Z"},)"
                  R"({"id":"o2","subject":"Fotos do aniversário","isRead":true,)"
                  R"("bodyPreview":"Separei as melhores, olha só!",)"
                  R"("from":{"emailAddress":{"name":"Marina","address":"marina@contoso.com"}},)"
                  R"("receivedDateTime":"2026-12-16T14:00:00Z"}]})"});
    }

    void makeScreen(ProcessFlags flags = {})
    {
        access = std::make_unique<AccountMailAccess>(
            google, microsoft, credentials, transport, *defaults, server.baseUrl(),
            MicrosoftEndpoints{server.baseUrl(), server.baseUrl()});
        model = std::make_unique<InboxPageModel>(
            InboxPageModel::Services{*access, *defaults, {}, {}, flags});
        frame = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(frame.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        view = new InboxView(*model, frame.get());
        layout->addWidget(view, 1);
        detailSlot = new QWidget(frame.get());
        detailSlot->setFixedWidth(440);
        new QHBoxLayout(detailSlot);
        detailSlot->layout()->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(detailSlot);
        frame->resize(1024, 820);
        frame->show();
    }

    void openDetail(const InboxMessage& message)
    {
        delete detailView;
        detail = std::make_unique<EmailDetailModel>(
            message, EmailDetailModel::Services{*access, {}, {}, ProcessFlags{}});
        detailView = new EmailDetailView(
            *detail, [] {}, detailSlot);
        detailSlot->layout()->addWidget(detailView);
        detailView->show();
    }

    // Events handled and every button at the look it fades to, so a picture shows no button
    // halfway between disabled and enabled.
    void settle()
    {
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
        for (auto* button : frame->findChildren<DesignSystem::StyledButton*>())
            button->finishAnimations();
    }

    void render(const QString& name)
    {
        for (const Scheme scheme : {Scheme::light, Scheme::dark})
            for (const int width : {1024, 1920}) {
                frame->setPalette(DesignSystem::appPalette(scheme));
                frame->resize(width, 820);
                settle();
                SCOPED_TRACE(QStringLiteral("%1 %2").arg(name).arg(width).toStdString());
                EXPECT_EQ(TestSupport::lowContrast(frame.get()).findings.join('\n').toStdString(),
                          "");
                const QString folder = QStringLiteral(ORV_RENDER_DIR);
                QDir().mkpath(folder);
                EXPECT_TRUE(frame->grab().save(QDir(folder).filePath(
                    QStringLiteral("inbox-%1-%2-%3.png")
                        .arg(name, QString::number(width),
                             scheme == Scheme::dark ? QStringLiteral("dark")
                                                    : QStringLiteral("light")))));
            }
    }

    QString standIn() const
    {
        for (const QLabel* label : view->findChildren<QLabel*>())
            if (label->isVisibleTo(view) && label->accessibleName() == label->text() &&
                !label->text().isEmpty())
                return label->text();
        return {};
    }

    Platform::InMemoryKeychain keychain;
    Platform::ManualClock clock{QDateTime(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC)};
    ConnectedAppCredentials credentials{keychain, *defaults, clock};
    Platform::NetworkHttpTransport transport;
    Platform::DesktopWebAuthBrowser browser;
    GoogleAuth google{{transport, browser, credentials, *defaults, clock,
                       GoogleEndpoints{server.baseUrl(), server.baseUrl(), server.baseUrl(),
                                       server.baseUrl(), server.baseUrl()}}};
    MicrosoftAuth microsoft{{transport, browser, credentials, *defaults, clock,
                             MicrosoftEndpoints{server.baseUrl(), server.baseUrl()}}};
    std::unique_ptr<AccountMailAccess> access;
    std::unique_ptr<InboxPageModel> model;
    std::unique_ptr<QWidget> frame;
    InboxView* view = nullptr;
    QWidget* detailSlot = nullptr;
    std::unique_ptr<EmailDetailModel> detail;
    EmailDetailView* detailView = nullptr;
};

TEST_F(InboxScreenViewTest, TheStoredAccountsLoadIntoNamedRowsAndAMessageOpensItsDetail)
{
    scriptSampleAccounts();
    makeScreen();
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 5; }));
    // Each account with its own token, Gmail first.
    EXPECT_EQ(server.requestsTo(gmailMessagesPath).front().headers.value("authorization"),
              "Bearer ya29.mail");
    EXPECT_EQ(server.requestsTo(graphInboxPath).front().headers.value("authorization"),
              "Bearer eyJ.mail");
    const QModelIndex first = view->rows()->index(0);
    EXPECT_EQ(first.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Carla Mendes, Aprovar orçamento da reforma até sexta, Não lido, "
                             "Gmail, Ação"));
    EXPECT_EQ(view->list()->accessibleName(), QStringLiteral("E-mails"));
    EXPECT_EQ(view->list()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);

    // The keyboard moves the selection, which the model takes.
    view->list()->setFocus();
    view->list()->setCurrentIndex(view->rows()->index(2));
    ASSERT_TRUE(model->selectedMessage());
    EXPECT_EQ(model->selectedMessage()->providerMessageID, QStringLiteral("g2"));
    render(QStringLiteral("list"));

    // The menu key opens the current row's actions.
    QStringList items;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    items.push_back(action->text() + (action->isEnabled() ? "" : " (off)"));
            menu->close();
        }
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4),
                              view->list()->viewport()->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(view->list()->viewport(), &menuKey);
    EXPECT_EQ(items, (QStringList{"Marcar como lido", "Arquivar", "Marcar como spam",
                                  "Mover para lixeira", "Criar tarefa",
                                  "Atribuir remetente à newsletter", "Cancelar assinatura"}));

    openDetail(*model->selectedMessage());
    QStringList titles;
    for (const auto* button : detailView->findChildren<DesignSystem::AppActionButton*>())
        titles.push_back(button->text());
    EXPECT_EQ(titles, (QStringList{"Abrir no Gmail", "Cancelar assinatura", "Criar evento",
                                   "Buscar corpo", "Enviar resposta", "Criar tarefa"}));
    render(QStringLiteral("message"));
}

TEST_F(InboxScreenViewTest, TheTaskReviewHandsItsDraftOnAndClosesOnlyWhenTheTaskWasMade)
{
    scriptSampleAccounts();
    makeScreen();
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 5; }));
    EmailTaskReviewModel review(model->messages().front(), *access, clock.now(),
                                QTimeZone("America/Sao_Paulo"), ProcessFlags{});
    QList<EmailTaskDraft> received;
    bool made = false;
    EmailTaskReviewSheet sheet(review, [&](const EmailTaskDraft& draft) {
        received.push_back(draft);
        return made;
    });
    sheet.show();
    auto* title = sheet.findChild<QLineEdit*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Aprovar orçamento da reforma até sexta"));
    auto* detail = sheet.findChild<QPlainTextEdit*>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->toPlainText().startsWith(QStringLiteral("De: Carla Mendes")));
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("Revisar valores"));

    DesignSystem::AppActionButton* create = nullptr;
    for (auto* button : sheet.findChildren<DesignSystem::AppActionButton*>())
        if (button->text() == QStringLiteral("Criar tarefa"))
            create = button;
    ASSERT_NE(create, nullptr);
    create->click();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.front().title, QStringLiteral("Revisar valores"));
    EXPECT_TRUE(sheet.isVisible()) << "a task not made keeps the sheet open";
    for (const Scheme scheme : {Scheme::light, Scheme::dark}) {
        sheet.setPalette(DesignSystem::appPalette(scheme));
        settle();
        EXPECT_EQ(TestSupport::lowContrast(&sheet).findings.join('\n').toStdString(), "");
        EXPECT_TRUE(sheet.grab().save(
            QDir(QStringLiteral(ORV_RENDER_DIR))
                .filePath(QStringLiteral("inbox-task-review-%1.png")
                              .arg(scheme == Scheme::dark ? QStringLiteral("dark")
                                                          : QStringLiteral("light")))));
    }
    made = true;
    create->click();
    EXPECT_FALSE(sheet.isVisible());
}

TEST_F(InboxScreenViewTest, OneAccountFailingShowsTheOthersAndBothFailingShowTheirLines)
{
    scriptSampleAccounts();
    server.replyTo("GET", graphInboxPath, {503, "{}"});
    makeScreen();
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 3; }));
    EXPECT_FALSE(model->errorMessage());

    server.replyTo("GET", gmailMessagesPath, {500, "{}"});
    model->refresh();
    ASSERT_TRUE(waitFor([&] { return model->errorMessage().has_value(); }));
    EXPECT_EQ(standIn(), QStringLiteral("Gmail (ana.souza@example.com): Erro do Google (HTTP "
                                        "500). Outlook (bia@contoso.com): Erro da Microsoft "
                                        "(HTTP 503)."));
    render(QStringLiteral("failing"));
}

TEST_F(InboxScreenViewTest, IsolatedTheScreenReadsNothingAndSaysWhy)
{
    makeScreen(ProcessFlags{false, false, true});
    settle();
    EXPECT_EQ(
        standIn(),
        QStringLiteral("Automação: a Inbox fica isolada de contas pessoais, navegador e rede."));
    EXPECT_TRUE(server.requests().isEmpty());
    render(QStringLiteral("isolated"));
}

} // namespace
