// The inbox page and a message's detail drawn offscreen over scripted accounts: a local server
// plays Gmail and Graph, the tokens sit in an in-memory keychain, the real account access reads
// them, and a scripted on-device model writes the digest. The rows, chips, assistant board,
// stand-in texts and detail controls follow the models; rendered light and dark at 1024 and
// 1920 px and measured for contrast. The strip's news for a screen reader is heard in a process
// of its own, on the test script's X server with an accessibility bus switched on.
#include "AccessibilityBus.h"
#include "Assistant/VelmoSkillControl.h"
#include "ChildProcess.h"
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
#include "Inbox/Widgets/InboxBriefingSheet.h"
#include "Inbox/Widgets/InboxMessageListModel.h"
#include "Inbox/Widgets/InboxVelmoBoard.h"
#include "Inbox/Widgets/InboxView.h"
#include "Inbox/Widgets/VelmoDigestCard.h"
#include "InboxFixture.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "KeyboardOrder.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Platform/WebAuth/DesktopWebAuthBrowser.h"
#include "RecordingTaskCreator.h"

#include "ScreenRenders.h"
#include "UnnamedFocusStops.h"
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdio>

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
        // As this desktop's own model is until a local one is set up.
        languageModel.setAvailability(Platform::LanguageModelAvailability::unavailable(
            Platform::LanguageModelUnavailableReason::modelNotReady));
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
             gmailDate(today, QTime(9, 12)), true},
            {"g2", "\\\"Boletim Semanal\\\" <news@boletim.com.br>", "As notícias da semana",
             "Cinco leituras para o fim de semana, um guia de produtividade e as novidades do "
             "mercado.",
             gmailDate(today, QTime(7, 30)), true,
             ",{\"name\":\"List-Unsubscribe\",\"value\":\"<https://boletim.com.br/sair?u=1>\"},"
             "{\"name\":\"List-Unsubscribe-Post\",\"value\":\"List-Unsubscribe=One-Click\"}"},
            {"g3", "Banco Azul <faturas@bancoazul.com.br>", "Sua fatura de dezembro chegou",
             "O valor da fatura é R$ 1.284,90 com vencimento em 22/12.",
             gmailDate(today.addDays(-1), QTime(18, 0))},
        });
        server.replyTo(
            "GET", graphInboxPath,
            {200, R"({"value":[{"id":"o1","subject":"Reunião de planejamento 2027","isRead":false,)"
                  R"("bodyPreview":"Convite: terça, 10h, sala 3. Traga os números do trimestre.",)"
                  R"("from":{"emailAddress":{"name":"Diego Prado","address":"diego@contoso.com"}},)"
                  R"("receivedDateTime":")" +
                      graphDate(today, QTime(8, 0)) +
                      R"("},)"
                      R"({"id":"o2","subject":"Fotos do aniversário","isRead":true,)"
                      R"("bodyPreview":"Separei as melhores, olha só!",)"
                      R"("from":{"emailAddress":{"name":"Marina","address":"marina@contoso.com"}},)"
                      R"("receivedDateTime":")" +
                      graphDate(today.addDays(-1), QTime(11, 0)) + R"("}]})"});
    }

    // Outlook's inbox before the meeting arrives: yesterday's photos alone.
    void scriptOutlookWithoutTheMeeting()
    {
        server.replyTo(
            "GET", graphInboxPath,
            {200, R"({"value":[{"id":"o2","subject":"Fotos do aniversário","isRead":true,)"
                  R"("from":{"emailAddress":{"name":"Marina","address":"marina@contoso.com"}},)"
                  R"("receivedDateTime":")" +
                      graphDate(today.addDays(-1), QTime(11, 0)) + R"("}]})"});
    }

    void makeScreen(ProcessFlags flags = {})
    {
        access = std::make_unique<AccountMailAccess>(
            google, microsoft, credentials, transport, *defaults, server.baseUrl(),
            MicrosoftEndpoints{server.baseUrl(), server.baseUrl()});
        model = std::make_unique<InboxPageModel>(
            InboxPageModel::Services{*access,
                                     *defaults,
                                     {},
                                     {},
                                     flags,
                                     Assistant::VelmoSkillContext{languageModel, skills},
                                     nullptr,
                                     clock});
        frame = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(frame.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Made on its own and then placed, as the window places its pages.
        view = new InboxView(*model);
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
        TestSupport::renderScreens(
            *frame, QStringLiteral("inbox-") + name,
            {.height = 820, .beforeGrab = [this](const auto&) { settle(); }});
    }

    // Every card's texts, measured in the picture against the card's own tinted surface: the
    // painted title, counters and status line do not reach the contrast walk.
    void expectReadableCards()
    {
        const QImage shot = frame->grab().toImage();
        for (const InboxSummaryKind kind :
             {InboxSummaryKind::newsletters, InboxSummaryKind::actions}) {
            const VelmoDigestCard* card = view->board()->card(kind);
            const QRect area = QRect(card->mapTo(frame.get(), QPoint()), card->size())
                                   .marginsRemoved(QMargins(VelmoDigestCard::padding, 4,
                                                            VelmoDigestCard::padding, 4));
            const QColor surface = TestSupport::dominantColor(shot, area);
            // Title, values, captions and status lie in bands from top to bottom.
            const int band = area.height() / 5;
            for (int row = 0; row < 5; ++row) {
                const QRect strip(area.left(), area.top() + row * band, area.width(), band);
                const QColor ink = TestSupport::ContrastDetail::strongestInk(shot, strip, surface);
                if (ink == surface)
                    continue; // the gap between two lines
                SCOPED_TRACE(card->objectName().toStdString() + " band " + std::to_string(row));
                EXPECT_GE(TestSupport::contrastRatio(ink, surface),
                          TestSupport::textContrastMinimum)
                    << ink.name().toStdString() << " on " << surface.name().toStdString();
            }
        }
    }

    // The card's edge against the page beside it, in both appearances.
    void expectBorderStandsOut(const VelmoDigestCard* card)
    {
        for (const Scheme scheme : {Scheme::light, Scheme::dark}) {
            frame->setPalette(DesignSystem::appPalette(scheme));
            settle();
            const QImage shot = frame->grab().toImage();
            const QRect area(card->mapTo(frame.get(), QPoint()), card->size());
            const QColor page =
                TestSupport::dominantColor(shot, area.adjusted(-8, 0, -area.width(), 0));
            const QColor edge = TestSupport::ContrastDetail::strongestInk(
                shot, QRect(area.left(), area.center().y() - 4, 2, 8), page);
            EXPECT_GE(TestSupport::contrastRatio(edge, page), TestSupport::outlineContrastMinimum)
                << card->objectName().toStdString() << ": " << edge.name().toStdString() << " on "
                << page.name().toStdString();
        }
    }

    // The chips in the strip, in the order they are drawn.
    QList<DesignSystem::StyledButton*> chips() const
    {
        QList<DesignSystem::StyledButton*> shown;
        for (const QWidget* strip : view->findChildren<QWidget*>())
            if (strip->accessibleName() == QStringLiteral("Filtros"))
                for (int i = 0; i < strip->layout()->count(); ++i)
                    shown.push_back(qobject_cast<DesignSystem::StyledButton*>(
                        strip->layout()->itemAt(i)->widget()));
        return shown;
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
    Platform::ScriptedLanguageModel languageModel;
    Assistant::VelmoSkillControl skills{*defaults, [this] { return languageModel.isAvailable(); }};
    // Nine in the morning of the local day the messages are dated by, in every zone.
    const QDate today{2026, 12, 17};
    Platform::ManualClock clock{QDateTime(today, QTime(9, 0))};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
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

    // The menu key opens the current row's actions, with the pointer resting over the first.
    QCursor::setPos(view->list()->viewport()->mapToGlobal(QPoint(4, 4)));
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

// Archiving takes out the archived row alone: the list is not reset, so the current row and
// the scroll position stay.
TEST_F(InboxScreenViewTest, ArchivingOneMessageRemovesItsRowAlone)
{
    scriptSampleAccounts();
    server.replyTo("POST", gmailMessagesPath + "/g1/modify", {200, "{}"});
    makeScreen();
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 5; }));
    view->list()->setCurrentIndex(view->rows()->index(3));
    const QString current = view->rows()->rowAt(3)->message.id();
    const int archivedRow = view->rows()->rowOf(QStringLiteral("google:ana.souza@example.com:g1"));
    ASSERT_GE(archivedRow, 0);
    QSignalSpy resets(view->rows(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(view->rows(), &QAbstractItemModel::rowsRemoved);

    for (const InboxMessage& message : model->messages())
        if (message.providerMessageID == QLatin1String("g1")) {
            model->archive(message);
            break;
        }
    ASSERT_TRUE(
        waitFor([&] { return !server.requestsTo(gmailMessagesPath + "/g1/modify").isEmpty(); }));
    EXPECT_EQ(view->rows()->rowCount(), 4);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.front().at(1).toInt(), archivedRow);
    EXPECT_EQ(removed.front().at(2).toInt(), archivedRow);
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(view->rows()->rowAt(view->list()->currentIndex().row())->message.id(), current);
}

TEST_F(InboxScreenViewTest, TheTaskReviewHandsItsDraftOnAndClosesOnlyWhenTheTaskWasMade)
{
    scriptSampleAccounts();
    makeScreen();
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 5; }));
    EmailTaskReviewModel review(model->messages().front(), *access, clock.now(),
                                QTimeZone("America/Sao_Paulo"), ProcessFlags{});
    TestSupport::RecordingTaskCreator creator{false};
    EmailTaskReviewSheet sheet(review, creator);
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
    ASSERT_EQ(creator.drafts.size(), 1);
    EXPECT_EQ(creator.drafts.front().title, QStringLiteral("Revisar valores"));
    EXPECT_TRUE(sheet.isVisible()) << "a task not made keeps the sheet open";
    for (const Scheme scheme : {Scheme::light, Scheme::dark}) {
        sheet.setPalette(DesignSystem::appPalette(scheme));
        settle();
        TestSupport::expectReadable(sheet, QStringLiteral("inbox-task-review"));
        TestSupport::saveScreenRender(sheet, QStringLiteral("inbox-task-review"), scheme);
    }
    creator.accepts = true;
    create->click();
    EXPECT_FALSE(sheet.isVisible());
}

TEST_F(InboxScreenViewTest, OneAccountFailingShowsTheOthersAndAFailedRefreshKeepsWhatItShowed)
{
    const QString bothLines = QStringLiteral("Gmail (ana.souza@example.com): Erro do Google (HTTP "
                                             "500). Outlook (bia@contoso.com): Erro da Microsoft "
                                             "(HTTP 503).");
    // Nothing shown yet and both failing: their lines stand in for the list.
    scriptSampleAccounts();
    server.replyTo("GET", graphInboxPath, {503, "{}"});
    server.replyTo("GET", gmailMessagesPath, {500, "{}"});
    makeScreen();
    ASSERT_TRUE(waitFor([&] { return model->errorMessage().has_value(); }));
    EXPECT_EQ(standIn(), bothLines);
    render(QStringLiteral("failing"));

    // Gmail answers: its messages show, the failing Outlook adds none and says nothing.
    scriptSampleAccounts();
    server.replyTo("GET", graphInboxPath, {503, "{}"});
    model->refresh();
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 3; }));
    EXPECT_FALSE(model->errorMessage());
    EXPECT_FALSE(view->refreshFailure()->isVisibleTo(view));

    // Gmail failing again keeps its three messages on screen, with both lines above them.
    server.replyTo("GET", gmailMessagesPath, {500, "{}"});
    model->refresh();
    ASSERT_TRUE(waitFor([&] { return model->refreshFailure().has_value(); }));
    EXPECT_EQ(view->rows()->rowCount(), 3);
    EXPECT_FALSE(model->errorMessage());
    EXPECT_TRUE(view->refreshFailure()->isVisibleTo(view));
    EXPECT_EQ(view->refreshFailure()->text(), bothLines);
    render(QStringLiteral("failing-kept"));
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

TEST_F(InboxScreenViewTest, TheAssistantBoardShowsTheDigestsStatesAndOpensASummaryFromTheKeyboard)
{
    scriptSampleAccounts();
    languageModel.setAvailability(Platform::LanguageModelAvailability::available());
    makeScreen();
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 5 && model->isDigesting(); }));
    VelmoDigestCard* news = view->board()->card(InboxSummaryKind::newsletters);
    VelmoDigestCard* actions = view->board()->card(InboxSummaryKind::actions);
    ASSERT_TRUE(news->isVisibleTo(frame.get()));
    EXPECT_EQ(news->content().statusText(), QStringLiteral("Atualizando resumo"));
    const auto render = [&](const QString& state) {
        InboxScreenViewTest::render(QStringLiteral("board-") + state);
        expectReadableCards();
    };
    render(QStringLiteral("generating"));

    ASSERT_TRUE(waitFor([&] { return languageModel.waitingCount() == 2; }));
    languageModel.replyToWaiting(Platform::JsonValue(
        QStringLiteral("- Produtividade: um guia para o fim de semana\n- Mercado em alta")));
    languageModel.replyToWaiting(Platform::JsonValue(
        QStringLiteral("A reforma pede sua aprovação até sexta. Bom trabalho!")));
    ASSERT_TRUE(waitFor([&] { return !model->isDigesting(); }));
    EXPECT_EQ(news->content().statusText(), QStringLiteral("Pronto para leitura"));
    // The newsletter, and the action, meeting and finance messages of the sample.
    EXPECT_EQ(news->accessibleName(),
              QStringLiteral("Resumo de newsletters, 1 não lida, 1 analisada"));
    EXPECT_EQ(actions->accessibleName(),
              QStringLiteral("Agente de ações, 2 novas hoje, 2 não lidas"));
    render(QStringLiteral("ready"));

    // Reached by the keyboard, announced as a button with its label and hint, opened by Space.
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(actions);
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->role(), QAccessible::Button);
    EXPECT_EQ(announced->text(QAccessible::Name), actions->accessibleName());
    EXPECT_EQ(announced->text(QAccessible::Description),
              QStringLiteral("Abre o conteúdo completo no painel de detalhes"));
    EXPECT_EQ(actions->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    view->list()->setCurrentIndex(view->rows()->index(0));
    ASSERT_TRUE(model->selectedMessage());
    actions->setFocus();
    QTest::keyClick(actions, Qt::Key_Space);
    EXPECT_FALSE(model->selectedMessage()) << "the summary takes the detail column";
    ASSERT_TRUE(model->selectedSummary());
    EXPECT_EQ(model->selectedSummary()->kind, InboxSummaryKind::actions);
    EXPECT_TRUE(actions->content().isSelected);
    EXPECT_FALSE(news->content().isSelected);
    render(QStringLiteral("selected-focused"));
    // Without the focus ring over it, the open summary's border stands out from the page.
    actions->clearFocus();
    render(QStringLiteral("selected"));
    expectBorderStandsOut(actions);
    QTest::mouseClick(news, Qt::LeftButton);
    EXPECT_EQ(model->selectedSummary()->kind, InboxSummaryKind::newsletters);
    EXPECT_FALSE(actions->content().isSelected);
    news->clearFocus();
    expectBorderStandsOut(news);
    // The message chosen before can be chosen again, and closes the summary.
    view->list()->setCurrentIndex(view->rows()->index(0));
    EXPECT_TRUE(model->selectedMessage());
    EXPECT_FALSE(model->selectedSummary());
    news->click();

    // "Atualizar" asks again; a news summary that comes back empty leaves its card without text.
    languageModel.enqueueReply(Platform::JsonValue(QStringLiteral(" ")));
    languageModel.enqueueReply(Platform::JsonValue(QStringLiteral("Nada urgente hoje.")));
    model->refresh();
    ASSERT_TRUE(waitFor([&] {
        return model->digest() && model->digest()->velmo == QStringLiteral("Nada urgente hoje.");
    }));
    EXPECT_EQ(news->content().statusText(),
              QStringLiteral("Sem texto novo; referências disponíveis"));
    EXPECT_EQ(actions->content().statusText(), QStringLiteral("Pronto para leitura"));
    render(QStringLiteral("no-new-text"));

    languageModel.setAvailability(Platform::LanguageModelAvailability::unavailable(
        Platform::LanguageModelUnavailableReason::modelNotReady));
    model->refresh();
    // The card's line comes before the list's load ends, and "Atualizar" waits for that end.
    ASSERT_TRUE(waitFor([&] {
        return news->content().statusText() ==
                   QStringLiteral("IA indisponível; números locais atualizados") &&
               !model->isLoading();
    }));
    EXPECT_TRUE(model->refreshAction().enabled);
    EXPECT_EQ(model->digest()->velmo, QStringLiteral("Nada urgente hoje.")) << "from the cache";
    render(QStringLiteral("unavailable"));
}

// A chip pressed from the keyboard keeps the keyboard: the chip stays the same button, takes its
// new state, and Tab still walks the chips in the order they are drawn.
TEST_F(InboxScreenViewTest, PressingAChipFromTheKeyboardKeepsTheFocusOnItAndTheChipsInOrder)
{
    scriptSampleAccounts();
    makeScreen();
    // The chips a refresh makes are on screen when it returns, not at the event loop's next
    // turn: a Tab pressed in between passed over them.
    QStringList hiddenAfterRefresh;
    QObject::connect(model.get(), &InboxPageModel::changed, frame.get(), [&] {
        for (const DesignSystem::StyledButton* chip : chips())
            if (!chip->isVisible())
                hiddenAfterRefresh.push_back(chip->accessibleName());
    });
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 5; }));
    EXPECT_TRUE(hiddenAfterRefresh.isEmpty()) << hiddenAfterRefresh.join(", ").toStdString();
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    const QList<DesignSystem::StyledButton*> before = chips();
    ASSERT_GE(before.size(), 4);
    EXPECT_EQ(before[0]->accessibleName(), QStringLiteral("Não lidos 3"));
    EXPECT_EQ(before[1]->accessibleName(), QStringLiteral("Todos 5"));
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    auto* search = view->findChild<QLineEdit*>();
    search->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), before[0]);

    press(Qt::Key_Space);
    EXPECT_TRUE(model->showUnreadOnly());
    EXPECT_EQ(chips(), before) << "no chip made again";
    EXPECT_EQ(QApplication::focusWidget(), before[0]);
    EXPECT_TRUE(before[0]->isChecked());

    // A category chip: it takes the selection from "Todos", and the keyboard stays on it.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), before[1]);
    press(Qt::Key_Tab);
    DesignSystem::StyledButton* category = before[2];
    ASSERT_EQ(QApplication::focusWidget(), category);
    press(Qt::Key_Space);
    EXPECT_EQ(chips(), before);
    EXPECT_EQ(QApplication::focusWidget(), category);
    EXPECT_TRUE(category->isChecked());
    EXPECT_FALSE(before[1]->isChecked());
    // Pressed again, the selected chip stays selected.
    press(Qt::Key_Space);
    EXPECT_TRUE(category->isChecked());
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), before[3]);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before[1]);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before[0]);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), search);
    render(QStringLiteral("chips-pressed"));
}

// While it lives, what a screen reader is told of the strip of chips: the type of each event
// posted on it.
class StripEventLog {
public:
    StripEventLog() : m_platform(QAccessible::installUpdateHandler(record)) { events().clear(); }
    ~StripEventLog() { QAccessible::installUpdateHandler(m_platform); }
    StripEventLog(const StripEventLog&) = delete;
    StripEventLog& operator=(const StripEventLog&) = delete;

    QList<QAccessible::Event> take() { return std::exchange(events(), {}); }

private:
    static QList<QAccessible::Event>& events()
    {
        static QList<QAccessible::Event> posted;
        return posted;
    }
    static void record(QAccessibleEvent* event)
    {
        const auto* widget = qobject_cast<const QWidget*>(event->object());
        if (widget && widget->accessibleName() == QStringLiteral("Filtros"))
            events().push_back(event->type());
    }

    QAccessible::UpdateHandler m_platform;
};

// Two refreshes of the shown screen, the first bringing a message of a new category: whether
// the strip told a screen reader its children changed after each, as "yes no".
class RestackedChipsScenario final : public InboxScreenViewTest {
public:
    QByteArray run()
    {
        SetUp();
        scriptSampleAccounts();
        scriptOutlookWithoutTheMeeting();
        makeScreen();
        if (!waitFor([&] { return view->rows()->rowCount() == 4; }))
            return "not loaded";
        const auto refreshed = [&] {
            scriptSampleAccounts();
            model->refresh();
            return waitFor([&] { return !model->isLoading() && view->rows()->rowCount() == 5; });
        };
        const qsizetype chipsBefore = chips().size();
        StripEventLog told;
        QByteArray answer;
        for (const char* what : {"grew", "kept"}) {
            if (!refreshed())
                return QByteArray("not refreshed: ") + what;
            answer += told.take().contains(QAccessible::ObjectReorder) ? "yes " : "no ";
        }
        if (chips().size() != chipsBefore + 1)
            return "no new chip";
        TearDown();
        return answer.trimmed();
    }

private:
    void TestBody() override {}
};

int restackChipsWithAReaderListening(const QStringList&)
{
    // Qt's bridge turns accessibility on once it has found the enabled bus.
    if (!TestSupport::waitFor([] { return QAccessible::isActive(); })) {
        std::printf("accessibility off");
        return 1;
    }
    std::printf("%s", RestackedChipsScenario().run().constData());
    return 0;
}
ORV_WIDGETS_CHILD_ENTRY(restackChipsWithAReaderListening, restackChipsWithAReaderListening);

// With a screen reader listening, chips a refresh re-stacks on the shown strip tell it that the
// strip's children changed, so it reads them again; a refresh that keeps the chips says nothing.
TEST(InboxChipsScreenReader, ChipsRestackedOnTheShownStripTellAListeningReaderItChanged)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs the test script's X server";
    TestSupport::AccessibilityBus accessibility;
    ASSERT_TRUE(accessibility.switchOnForAReader());
    QProcess child;
    child.setProcessEnvironment(
        TestSupport::AccessibilityBus::programEnvironment(accessibility.sessionAddress()));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    TestSupport::startChild(child, QStringLiteral("restackChipsWithAReaderListening"), {});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.readAllStandardOutput(), QByteArray("yes no"));
    EXPECT_EQ(child.exitCode(), 0);
}

// Tab runs through the page and its detail in the order they are drawn, top to bottom and
// column by column, Shift+Tab runs back the same way and a screen reader reads them so: the
// header first, and a chip that comes with a refresh in its place among the others. The task
// review's "Buscar corpo", made after "Criar tarefa", still comes before it.
TEST_F(InboxScreenViewTest, TabFollowsTheDrawingOrderOfThePageTheDetailAndTheTaskReview)
{
    scriptSampleAccounts();
    // The meeting comes with the refresh, and its chip between two made before.
    scriptOutlookWithoutTheMeeting();
    makeScreen();
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 4; }));
    scriptSampleAccounts();
    model->refresh();
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 5; }));
    view->list()->setCurrentIndex(view->rows()->index(2));
    ASSERT_TRUE(model->selectedMessage());
    openDetail(*model->selectedMessage());
    settle();
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    auto* briefing = view->findChildren<DesignSystem::AppActionButton*>().front();
    ASSERT_EQ(briefing->text(), QStringLiteral("Boletim"));
    const QStringList ring = KeyboardOrder::tabRing(briefing);
    EXPECT_EQ(ring, (QStringList{"Boletim",
                                 "Atualizar",
                                 "Buscar remetente, assunto ou conteúdo",
                                 "Não lidos 3",
                                 "Todos 5",
                                 "Ação 1",
                                 "Reunião 1",
                                 "Financeiro 1",
                                 "Newsletter 1",
                                 "Pessoal 1",
                                 "Resumo de newsletters, 1 não lida, 1 analisada",
                                 "Agente de ações, 2 novas hoje, 2 não lidas",
                                 "E-mails",
                                 "Corpo do e-mail",
                                 "Resposta",
                                 "Abrir no Gmail",
                                 "Cancelar assinatura",
                                 "Criar evento",
                                 "Buscar corpo",
                                 "Criar tarefa"}))
        << ring.join(" | ").toStdString();
    QStringList back = KeyboardOrder::tabRing(briefing, Qt::ShiftModifier);
    std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(back, ring) << back.join(" | ").toStdString();
    const QStringList read = KeyboardOrder::readingOrder(frame.get());
    EXPECT_EQ(read, ring) << read.join(" | ").toStdString();

    EmailTaskReviewModel review(model->messages().front(), *access, clock.now(),
                                QTimeZone("America/Sao_Paulo"), ProcessFlags{});
    TestSupport::RecordingTaskCreator creator{false};
    EmailTaskReviewSheet sheet(review, creator);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    const QStringList sheetRing = KeyboardOrder::tabRing(sheet.titleField());
    EXPECT_EQ(sheetRing, (QStringList{"Título da tarefa", "Prioridade", "Definir data", "Detalhe",
                                      "Cancelar", "Buscar corpo", "Criar tarefa"}))
        << sheetRing.join(" | ").toStdString();
    const QStringList sheetReading = KeyboardOrder::readingOrder(&sheet);
    EXPECT_EQ(sheetReading, sheetRing) << sheetReading.join(" | ").toStdString();
}

// Every place Tab stops at has a name a screen reader speaks: the page with each message's
// detail, each message's task review and the bulletin.
TEST_F(InboxScreenViewTest, EveryFocusStopOfThePageItsDetailsAndSheetsHasAName)
{
    scriptSampleAccounts();
    makeScreen();
    ASSERT_TRUE(waitFor([&] { return view->rows()->rowCount() == 5; }));
    const auto walk = [](QWidget* window) {
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        const TestSupport::FocusWalk walk = TestSupport::walkFocusStops(window);
        EXPECT_GT(walk.stops, 0) << "Tab went nowhere";
        return walk.unnamed;
    };
    const QList<InboxMessage> messages = model->messages();
    for (const InboxMessage& message : messages) {
        SCOPED_TRACE(message.subject.toStdString());
        openDetail(message);
        settle();
        const QStringList page = walk(frame.get());
        EXPECT_TRUE(page.isEmpty()) << page.join(QLatin1Char('\n')).toStdString();

        EmailTaskReviewModel review(message, *access, clock.now(), QTimeZone("America/Sao_Paulo"),
                                    ProcessFlags{});
        TestSupport::RecordingTaskCreator creator{false};
        EmailTaskReviewSheet sheet(review, creator);
        const QStringList reviewed = walk(&sheet);
        EXPECT_TRUE(reviewed.isEmpty()) << reviewed.join(QLatin1Char('\n')).toStdString();
    }
    InboxBriefingSheet bulletin(InboxBriefing{messages, model->newsletterSenders()});
    const QStringList read = walk(&bulletin);
    EXPECT_TRUE(read.isEmpty()) << read.join(QLatin1Char('\n')).toStdString();
}

} // namespace
