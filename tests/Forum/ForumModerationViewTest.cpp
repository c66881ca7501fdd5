// The moderation console and its action sheet over the fake repository: every state rendered
// light and dark at both widths into the render folder and checked for contrast, the filter
// bar's writes, the cards and the context panel, the keyboard and the accessibility tree.
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "Forum/Widgets/ForumModerationCaseCard.h"
#include "Forum/Widgets/ForumModerationContextPanel.h"
#include "Forum/Widgets/ForumModerationFilterBar.h"
#include "Forum/Widgets/ForumProblemLine.h"
#include "ForumViewFixture.h"
#include "KeyboardOrder.h"
#include "WindowWait.h"

#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace ForumTesting;
using DesignSystem::ColorScheme;
using Error = ForumRepositoryError::Kind;
using ContextKind = ForumDetailPhase::Kind;

namespace {

// Raises the role and leaves the user type as profile() made it, so the console is tested with a
// moderator who is not an owner by type.
ForumProfile moderatorProfile()
{
    ForumProfile made = profile();
    made.role = ForumRole::moderator;
    made.displayName = QStringLiteral("Mara Moderadora");
    return made;
}

// The id passed in decides whether the context panel finds the reported comment: the fixture's
// reply id matches one, a new id matches none. The long title is there to force a line break in
// the card.
ForumModerationCase commentCase(const QUuid& commentID)
{
    ForumModerationCase made = moderationCase(
        QStringLiteral("Comentário em “Atalhos no feed”, com um título longo que precisa quebrar "
                       "em duas linhas no cartão da fila de moderação"));
    // The target kind is held both by the case and by its report, so both are set here. The panel
    // test later changes the case's copy alone.
    made.targetKind = ForumTargetKind::comment;
    made.report.target = {ForumTargetKind::comment, commentID};
    made.report.reason = ForumReportReason::harassment;
    made.report.details = QStringLiteral("Ofende outra pessoa pelo nome. Veja exemplo.com/print.");
    made.targetExcerpt = QStringLiteral("Você não entende nada, Ana. Saia do Fórum.");
    return made;
}

// Unlike a bare entry it names a moderator and takes the kind of action, so the history rows have
// varied content to draw.
ForumModerationAction moderatedEntry(ForumModerationActionKind kind, const QString& reason)
{
    ForumModerationAction made;
    made.id = QUuid::createUuid();
    made.command = kind;
    made.reason = reason;
    made.moderator = author(QStringLiteral("Mara Moderadora"));
    made.timestamp = created;
    return made;
}

// The signal is emitted by hand so that whatever the menu refreshes on opening is current without
// a popup on screen. A chosen entry gets a mark after its text, as in "Aberta ✓".
QStringList menuEntries(DesignSystem::AppFilterMenu& menu)
{
    emit menu.menu()->aboutToShow();
    QStringList texts;
    for (QAction* action : menu.menu()->actions())
        texts << action->text() + (action->isChecked() ? QStringLiteral(" ✓") : QString());
    return texts;
}

// Matches the plain text without the mark that menuEntries adds, and returns null when there is no
// such entry.
QAction* menuEntry(DesignSystem::AppFilterMenu& menu, const QString& text)
{
    emit menu.menu()->aboutToShow();
    for (QAction* action : menu.menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The panel's "Tentar novamente", shown or not.
QAbstractButton* retryButton(QWidget& panel)
{
    // isVisibleTo disregards whether the panel itself is on screen, so this works for panels that
    // were never shown. A button hidden inside the panel is still passed over, which gives null.
    for (QAbstractButton* button : panel.findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("Tentar novamente") && button->isVisibleTo(&panel))
            return button;
    return nullptr;
}

// Starts with a moderator signed in and an empty feed. A test then calls open(), answers the queue
// that opening requests, and may open the action sheet with review(), which leaves a context
// request waiting.
class ForumModerationViewTest : public ::testing::Test {
protected:
    ForumModerationViewTest()
    {
        // The console is not created until open(), so the session is already settled by the time
        // it first looks at the capabilities.
        model.reload();
        repository.answer(QStringLiteral("currentSession"), signedIn(moderatorProfile()));
        repository.answer(QStringLiteral("fetchPosts"), page({}));
        contextPost.title = QStringLiteral("Atalhos no feed");
        reply.id = QUuid::createUuid();
        reply.postID = contextPost.id;
        reply.author = author(QStringLiteral("Caio Prado"));
        reply.body = QStringLiteral("Você não entende nada, Ana. Saia do Fórum.");
        // The copy keeps the post id and gets its own id, author and text, so both comments belong
        // to the same post and the reported one can be told apart by id.
        ForumComment other = reply;
        other.id = QUuid::createUuid();
        other.author = author(QStringLiteral("Bia Reis"));
        other.body = QStringLiteral("Também senti falta de um atalho.");
        // The reported reply is second, so marking simply the first comment would be noticed.
        comments = {other, reply};
        postCase.report.details = QStringLiteral("Link para um site de apostas.");
        // Spaces are not an empty string. This case exists to show that such details still get
        // their box on the card.
        blankDetails.report.details = QStringLiteral("   ");
    }
    // Replaces any earlier console. Opening sends the queue request by itself, so callers go
    // straight to answerQueue() without asking the model to load.
    ForumModerationView& open(ColorScheme scheme = ColorScheme::light, int width = 1024)
    {
        console = std::make_unique<ForumModerationView>(model, clock);
        console->setPalette(DesignSystem::appPalette(scheme));
        console->resize(width, 1000);
        console->show();
        // Focus, visibility and rendering checks depend on a window that is really exposed, so
        // this waits for it before events are settled.
        EXPECT_TRUE(TestSupport::waitForExposed(console.get()));
        settle();
        return *console;
    }
    // Needs a queue request already waiting. The history is answered second because the model asks
    // for it after the queue's reply; leaving the entries out gives an empty history.
    void answerQueue(std::vector<ForumModerationCase> cases,
                     std::vector<ForumModerationAction> entries = {})
    {
        repository.answer(queue, std::move(cases));
        repository.answer(history, std::move(entries));
        settle();
    }
    // Order matters to callers: index 0 is the post, 1 the comment and 2 the case whose details
    // are spaces.
    std::vector<ForumModerationCase> sampleQueue() const
    {
        return {postCase, commentCase(reply.id), blankDetails};
    }
    // The card must already be drawn, as at() throws for an index beyond the queue. The reference
    // is good only while the sheet stays open.
    ForumModerationActionSheet& review(int card)
    {
        console->cards().at(std::size_t(card))->reviewButton()->click();
        settle();
        EXPECT_NE(console->actionSheet(), nullptr);
        return *console->actionSheet();
    }
    // Settles events and button states first so that the picture shows a finished state. The
    // findings are joined and compared with an empty string, so a failure prints them instead of a
    // count.
    void check(QWidget& widget, const QString& name, ColorScheme scheme, int width)
    {
        settle();
        settleButtons(widget);
        const QString file = TestSupport::screenRenderFile(name, scheme, width);
        EXPECT_EQ(TestSupport::savedScreenWalk(widget, file).findings.join(u'\n').toStdString(), "")
            << name.toStdString();
    }

    Platform::ManualClock clock{created.addSecs(3600)};
    FakeForumRepository repository;
    ForumPresentationModel model{repository, clock};
    ForumPost contextPost = post(QStringLiteral("Atalhos no feed"));
    ForumComment reply;
    std::vector<ForumComment> comments;
    ForumModerationCase postCase = moderationCase(QStringLiteral("Oferta imperdível no Fórum"));
    ForumModerationCase blankDetails = moderationCase(QStringLiteral("Spam repetido"));
    // Declared last so that it is destroyed first, while the model and clock it was built from
    // still exist.
    std::unique_ptr<ForumModerationView> console;
};

// Two schemes and two widths make four passes, each walking one console through loading, queue,
// action sheet, confirmation, empty and failure.
TEST_F(ForumModerationViewTest, TheConsoleAndItsActionSheetRenderInBothAppearancesAtBothWidths)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            // Widgets without a palette of their own take the application's, so it is switched
            // along with the console's.
            QApplication::setPalette(DesignSystem::appPalette(scheme));
            open(scheme, width);
            // Nothing has been answered yet, which is what keeps the loading state on screen for
            // this picture.
            check(*console, QStringLiteral("moderation-loading"), scheme, width);
            EXPECT_EQ(console->placeholder(), QStringLiteral("loading"));
            answerQueue(sampleQueue(),
                        {moderatedEntry(ForumModerationActionKind::hideContent,
                                        QStringLiteral("Golpe com link externo.")),
                         moderatedEntry(ForumModerationActionKind::roleChange,
                                        QStringLiteral("Nova moderadora da comunidade."))});
            // The history group starts closed, so it has to be opened for its two rows to appear
            // in the picture.
            console->historyToggle()->click();
            check(*console, QStringLiteral("moderation-queue"), scheme, width);
            EXPECT_EQ(console->cards().size(), 3u);

            // Index 1 is the reported comment, so the context has a comment to mark and not just
            // the post.
            ForumModerationActionSheet& sheet = review(1);
            // By default a dialog, being a window, does not take over its parent's palette, so it
            // is set on the sheet directly, and on the confirmation further down.
            sheet.setPalette(DesignSystem::appPalette(scheme));
            check(sheet, QStringLiteral("moderation-action-loading"), scheme, sheet.width());
            repository.answer(context, ForumPostDetail{contextPost, comments});
            // Applying stays disabled without a justification, so the text has to be in place
            // before the button is clicked.
            sheet.justification()->setPlainText(QStringLiteral("Ataque pessoal a outra pessoa."));
            check(sheet, QStringLiteral("moderation-action"), scheme, sheet.width());
            sheet.applyButton()->click();
            repository.fail<ForumModerationAction>(action, Error::conflict);
            check(sheet, QStringLiteral("moderation-action-failed"), scheme, sheet.width());
            // Index 2 hides the content, which is destructive, so this click opens the
            // confirmation where the earlier one sent the action at once.
            sheet.commandPicker()->setCurrentIndex(2);
            sheet.applyButton()->click();
            settle();
            ASSERT_NE(sheet.confirmation(), nullptr);
            sheet.confirmation()->setPalette(DesignSystem::appPalette(scheme));
            check(*sheet.confirmation(), QStringLiteral("moderation-confirmation"), scheme,
                  sheet.confirmation()->width());
            // Closes from the inside out, the confirmation and then the sheet, so that the console
            // is free for the next states.
            sheet.confirmation()->reject();
            settle();
            sheet.reject();
            settle();

            // Setting the query starts a new load, which is then answered with no cases to reach
            // the empty state.
            console->console().setQuery({ForumReportStatus::dismissed, ForumReportReason::spam,
                                         std::nullopt, std::nullopt});
            answerQueue({});
            check(*console, QStringLiteral("moderation-empty"), scheme, width);
            // The retry sends the queue request again, giving the fake something to fail.
            console->console().retry();
            repository.fail<std::vector<ForumModerationCase>>(queue, Error::serverFailure);
            check(*console, QStringLiteral("moderation-failure"), scheme, width);
            // Destroys the console before the palette changes; the next pass opens a new one on
            // the same model and expects it to begin in loading.
            console.reset();
        }
    // The application palette outlives this test, so the light one is put back for those that
    // follow in the same process.
    QApplication::setPalette(DesignSystem::appPalette(ColorScheme::light));
}

// There is no apply button: a change in a menu, a switch or a date goes straight into the query
// and reloads the queue, which is why the request count is followed throughout.
TEST_F(ForumModerationViewTest, TheFilterBarWritesTheQueryAtOnceAndStacksWhenNarrow)
{
    open();
    ForumModerationFilterBar& bar = *console->filterBar();
    // The console opens with the open status already chosen, and the label shows the choice in
    // brackets.
    EXPECT_EQ(bar.statusMenu()->labelText(), QStringLiteral("Status (Aberta)"));
    EXPECT_EQ(menuEntries(*bar.statusMenu()),
              (QStringList{QStringLiteral("Todos"), QStringLiteral("Aberta ✓"),
                           QStringLiteral("Em análise"), QStringLiteral("Dispensada"),
                           QStringLiteral("Resolvida")}));
    EXPECT_EQ(bar.reasonMenu()->labelText(), QStringLiteral("Motivo"));
    EXPECT_EQ(menuEntries(*bar.reasonMenu()).front(), QStringLiteral("Todos ✓"));
    EXPECT_EQ(menuEntries(*bar.reasonMenu()).size(), 10);
    answerQueue({postCase});

    // The option already chosen does not reload; "Todos" and a date do, at once.
    menuEntry(*bar.statusMenu(), QStringLiteral("Aberta"))->trigger();
    // Still the single request made on opening, since choosing the current option again changes
    // nothing in the query.
    EXPECT_EQ(repository.count(queue), 1);
    menuEntry(*bar.statusMenu(), QStringLiteral("Todos"))->trigger();
    settle();
    EXPECT_EQ(repository.count(queue), 2);
    EXPECT_FALSE(console->console().query().status);
    EXPECT_EQ(bar.statusMenu()->labelText(), QStringLiteral("Status"));
    answerQueue({postCase});

    EXPECT_FALSE(bar.startPicker()->isVisible());
    // Turning the switch on sets a bound at once, before any date is picked, with the clock's
    // current day as its value.
    bar.startSwitch()->click();
    settle();
    EXPECT_TRUE(bar.startPicker()->isVisible());
    // Dates are understood as days in the system's zone, so the expected bounds are built in that
    // zone too.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The lower bound is the first moment of the day. startOfDay is used because in some zones a
    // clock change can make that moment later than 00:00.
    EXPECT_EQ(console->console().query().createdAfter,
              clock.now().toTimeZone(zone).date().startOfDay(zone));
    EXPECT_EQ(repository.count(queue), 3);
    answerQueue({});
    // This switch also changes the query, so its reload must be answered before the date is
    // changed.
    bar.endSwitch()->click();
    answerQueue({});
    const QDate day(2026, 9, 20);
    bar.endPicker()->setDate(day);
    settle();
    // The upper bound is the last second of the chosen day: 20 September 2026 becomes 23:59:59 on
    // that day, so reports made during the day are included.
    EXPECT_EQ(console->console().query().createdBefore, QDateTime(day, QTime(23, 59, 59), zone));
    answerQueue({});
    // Turning the switch off removes the bound from the query and hides the picker again, and this
    // too reloads.
    bar.startSwitch()->click();
    settle();
    EXPECT_FALSE(console->console().query().createdAfter);
    EXPECT_FALSE(bar.startPicker()->isVisible());
    answerQueue({});

    EXPECT_FALSE(bar.areMenusStacked());
    EXPECT_FALSE(bar.areDatesStacked());
    // A bar of its own, without a console, can be made narrower than the console would allow.
    ForumModerationFilterBar narrow(clock);
    // The query is set before measuring, because the menu's size hint depends on its label. Both
    // dates are given so that there are two pickers to stack.
    narrow.setQuery({ForumReportStatus::open, ForumReportReason::inappropriateSexualContent,
                     clock.now(), clock.now()});
    // One menu's width plus 30 leaves no room for the second menu beside it.
    narrow.resize(narrow.reasonMenu()->sizeHint().width() + 30, 300);
    narrow.show();
    settle();
    EXPECT_TRUE(narrow.areMenusStacked());
    EXPECT_TRUE(narrow.areDatesStacked());
}

// Checks what a card shows for different targets and details, and that its button opens the sheet
// for that card's case and no other.
TEST_F(ForumModerationViewTest, EachCardShowsItsCaseAndOpensTheSheetForItAlone)
{
    ForumModerationCase noDetails = moderationCase(QStringLiteral("Sem detalhes"));
    ForumModerationCase emptyDetails = moderationCase(QStringLiteral("Detalhes vazios"));
    // Details that were given but are empty count the same as details never given, so neither of
    // the last two cards has a box.
    emptyDetails.report.details = QString();
    open();
    answerQueue({postCase, commentCase(reply.id), blankDetails, noDetails, emptyDetails});
    const auto& cards = console->cards();
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_NE(cards[0]->detailsBox(), nullptr);
    EXPECT_NE(cards[2]->detailsBox(), nullptr) << "details of spaces still show";
    EXPECT_EQ(cards[3]->detailsBox(), nullptr);
    EXPECT_EQ(cards[4]->detailsBox(), nullptr);
    EXPECT_NE(buttonTitled<QLabel>(*cards[0], QStringLiteral("Publicação")), nullptr);
    EXPECT_NE(buttonTitled<QLabel>(*cards[1], QStringLiteral("Comentário")), nullptr);
    EXPECT_NE(buttonTitled<QLabel>(*cards[1], QStringLiteral("Assédio")), nullptr);
    EXPECT_NE(buttonTitled<QLabel>(*cards[1], QStringLiteral("por Caio Prado")), nullptr);
    EXPECT_FALSE(console->historyToggle()->isVisible()) << "no history, no group";

    ForumModerationActionSheet& sheet = review(1);
    // The second card is used and not the first, so a sheet that took the head of the queue would
    // be caught.
    EXPECT_EQ(sheet.form().moderationCase(), cards[1]->moderationCase()) << "the card's own case";
    EXPECT_EQ(sheet.form().moderationCase().targetKind, ForumTargetKind::comment);
    // The context is requested with the case's id and not with the id of the comment it is about.
    EXPECT_EQ(repository.argumentsOf<QUuid>(context), cards[1]->moderationCase().id());
    EXPECT_EQ(sheet.commandPicker()->count(), 8);
}

// The queue's cards arrive with the answer; Tab and a screen reader reach each card's review
// button as soon as the console has drawn them.
TEST_F(ForumModerationViewTest, CardsThatArriveOnScreenAreReachableAtOnce)
{
    open();
    // Stays empty until the first change that leaves cards in the console, and later changes do
    // not overwrite it, so it holds the order at the earliest possible moment.
    std::optional<QStringList> read;
    // Connected after the console's own, so it reads what the refresh left.
    QObject::connect(&model, &ForumPresentationModel::changed, console.get(), [&] {
        if (!read && !console->cards().empty())
            read = KeyboardOrder::readingOrder(console.get());
    });
    answerQueue(sampleQueue());
    // Without this stop, a console that never drew cards during the signal would lead to reading
    // an empty optional.
    ASSERT_TRUE(read);
    QStringList reviews;
    for (const ForumModerationCaseCard* card : console->cards())
        reviews << KeyboardOrder::controlName(card->reviewButton());
    ASSERT_EQ(reviews.size(), 3);
    // Filters the reading order down to the cards' buttons, so other controls may come or go while
    // the number and order of these three must match.
    read->removeIf([&reviews](const QString& name) { return !reviews.contains(name); });
    EXPECT_EQ(KeyboardOrder::lines(*read), KeyboardOrder::lines(reviews));
}

// The label on the post, the tag on a comment and the comments heading are decided separately, and
// each row states which of the three to expect.
TEST_F(ForumModerationViewTest, TheContextPanelMarksOnlyTheReportedItem)
{
    // Labels hidden inside the panel are left out, so a text that exists but is not shown does not
    // count. The panels here are never put on screen.
    const auto texts = [](QWidget& panel) {
        QStringList found;
        for (QLabel* label : panel.findChildren<QLabel*>())
            if (label->isVisibleTo(&panel))
                found << label->text();
        return found;
    };
    const ForumModerationCase aboutComment = commentCase(reply.id);
    // The report still points at the reply's id, but the case's kind is now a profile. No tag is
    // expected, so a matching id is not enough to mark a comment.
    ForumModerationCase aboutProfile = aboutComment;
    aboutProfile.targetKind = ForumTargetKind::profile;
    // A new id matches neither comment, as when the reported one is no longer returned. The panel
    // then lists the comments without marking one.
    ForumModerationCase missingComment = commentCase(QUuid::createUuid());
    const struct {
        const char* name;
        ForumModerationCase shown;
        std::vector<ForumComment> comments;
        bool postLabel;
        bool tag;
        bool heading;
    } cases[] = {
        {"the post", postCase, comments, true, false, true},
        {"a comment", aboutComment, comments, false, true, true},
        {"a profile", aboutProfile, comments, false, false, true},
        {"a comment not returned", missingComment, comments, false, false, true},
        {"no comments", postCase, {}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForumModerationContextPanel panel(c.shown, [] {});
        panel.show(ForumPostDetail{contextPost, c.comments},
                   ForumDetailPhase::of(ContextKind::loaded));
        EXPECT_EQ(panel.display(), QStringLiteral("content"));
        const QStringList shown = texts(panel);
        EXPECT_EQ(shown.contains(QStringLiteral("Esta é a publicação denunciada")), c.postLabel);
        EXPECT_EQ(shown.contains(QStringLiteral("DENUNCIADO")), c.tag);
        EXPECT_EQ(shown.contains(QStringLiteral("Comentários no contexto")), c.heading);
    }
    ForumModerationContextPanel panel(postCase, [] {});
    int retries = 0;
    ForumModerationContextPanel retrying(postCase, [&] { ++retries; });
    // A refusal and a failure are drawn alike: the message with a retry button. One click in each
    // of the two phases makes the counter 2.
    for (const ForumDetailPhase& phase :
         {ForumDetailPhase::permission(QStringLiteral("Sem acesso.")),
          ForumDetailPhase::failure(QStringLiteral("Sem acesso."))}) {
        retrying.show(std::nullopt, phase);
        EXPECT_EQ(retrying.display(), QStringLiteral("message"));
        EXPECT_TRUE(texts(retrying).contains(QStringLiteral("Sem acesso.")));
        ASSERT_NE(retryButton(retrying), nullptr);
        retryButton(retrying)->click();
    }
    EXPECT_EQ(retries, 2);
    // Loaded without a detail is a state of its own, with a fixed text and no retry button. The
    // report's details come from the case and so are still shown.
    panel.show(std::nullopt, ForumDetailPhase::of(ContextKind::loaded));
    EXPECT_EQ(panel.display(), QStringLiteral("missing"));
    EXPECT_TRUE(
        texts(panel).contains(QStringLiteral("O serviço não retornou o contexto solicitado.")));
    EXPECT_EQ(retryButton(panel), nullptr);
    EXPECT_TRUE(texts(panel).contains(QStringLiteral("Link para um site de apostas.")));
}

// Follows one request from a blocked button through a failed attempt to a successful retry,
// checking that the moderator's input survives and the sheet closes only on success.
TEST_F(ForumModerationViewTest, AFailedActionKeepsTheSheetWithItsInputAndTheRetryRepeatsTheKey)
{
    open();
    answerQueue({postCase});
    ForumModerationActionSheet& sheet = review(0);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&sheet);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("Registrar ação de moderação"));
    EXPECT_TRUE(sheet.isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == &sheet)
        << "the sheet takes the focus";

    // Two conditions guard the button, a loaded context and a valid justification; this is the
    // first of them, still unmet.
    EXPECT_FALSE(sheet.applyButton()->isEnabled()) << "the context is still loading";
    repository.answer(context, ForumPostDetail{contextPost, {}});
    // Three characters are too few and the four of "Spam" are enough, so the limit lies exactly
    // between these two inputs.
    sheet.justification()->setPlainText(QStringLiteral("Spa"));
    EXPECT_FALSE(sheet.applyButton()->isEnabled());
    EXPECT_EQ(sheet.applyButton()->disabledText(),
              QStringLiteral("Carregue o contexto e informe um motivo válido"));
    sheet.justification()->setPlainText(QStringLiteral("Spam"));
    EXPECT_TRUE(sheet.applyButton()->isEnabled());
    // Index 1 is the warning, which is sent without a confirmation, so the Return key must lead
    // directly to a waiting request.
    sheet.commandPicker()->setCurrentIndex(1);
    QTest::keyClick(&sheet, Qt::Key_Return);
    ASSERT_TRUE(repository.waiting(action)) << "warning needs no confirmation";
    // The button is disabled while the action is under way, which keeps a second click from
    // sending it again.
    EXPECT_FALSE(sheet.applyButton()->isEnabled());
    // Copied now, because the comparison after the retry needs the request that has since been
    // answered.
    const auto first = repository.argumentsOf<ForumModerationRequest>(action);
    repository.fail<ForumModerationAction>(action, Error::conflict);
    settle();
    ASSERT_NE(console->actionSheet(), nullptr) << "a failed action keeps the sheet";
    EXPECT_EQ(sheet.problemLine()->text(),
              QStringLiteral("A ação não foi aplicada. Recarregue a fila para tratar conflitos."));
    EXPECT_EQ(sheet.justification()->toPlainText(), QStringLiteral("Spam"));
    EXPECT_EQ(sheet.commandPicker()->currentText(), QStringLiteral("Advertir"));
    // The error's own text goes to the model's message, while the sheet shows its own line about
    // reloading the queue.
    EXPECT_EQ(model.transientMessage(), ForumRepositoryError::of(Error::conflict).description());
    EXPECT_EQ(console->cards().size(), 1u) << "the queue stays";

    sheet.applyButton()->click();
    const auto retry = repository.argumentsOf<ForumModerationRequest>(action);
    EXPECT_EQ(retry, first);
    // With the same key on both attempts, a service can recognise the retry as the same action and
    // not record it twice.
    EXPECT_EQ(retry.idempotencyKey, first.idempotencyKey);
    repository.answer(
        action, moderatedEntry(ForumModerationActionKind::warnAuthor, QStringLiteral("Spam")));
    // Success sets off the reloads, answered here in the model's order: queue, history, session,
    // feed. No post is open, so there is no detail to answer.
    answerQueue({});
    repository.answer(QStringLiteral("currentSession"), signedIn(moderatorProfile()));
    repository.answer(QStringLiteral("fetchPosts"), page({}));
    settle();
    EXPECT_EQ(console->actionSheet(), nullptr) << "applied, the sheet closes";
    // Closing the sheet also clears the context in the model, so the next sheet does not begin
    // with the previous case's post.
    EXPECT_EQ(model.moderationContextPhase(), ForumDetailPhase::of(ContextKind::idle));
}

// The request must not leave before the confirmation is accepted, and declining it must leave the
// sheet ready for another try.
TEST_F(ForumModerationViewTest, ADestructiveCommandAsksFirstAndItsCancelSendsNothing)
{
    open();
    answerQueue({postCase});
    ForumModerationActionSheet& sheet = review(0);
    repository.answer(context, ForumPostDetail{contextPost, {}});
    sheet.justification()->setPlainText(QStringLiteral("Golpe evidente"));
    sheet.commandPicker()->setCurrentIndex(2);
    EXPECT_EQ(sheet.commandPicker()->currentText(), QStringLiteral("Ocultar conteúdo"));
    sheet.applyButton()->click();
    settle();
    QMessageBox* asked = sheet.confirmation();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->windowTitle(), QStringLiteral("Confirmar ação destrutiva?"));
    // A message box is announced as an alert, unlike the sheet itself, which has the role of a
    // dialog.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(asked)->role(), QAccessible::AlertMessage);
    EXPECT_TRUE(asked->isAncestorOf(QApplication::focusWidget()));
    buttonTitled(*asked, QStringLiteral("Cancelar"))->click();
    settle();
    EXPECT_FALSE(repository.waiting(action));
    // The command and justification are still in the sheet, so the same button asks again without
    // new input.
    sheet.applyButton()->click();
    settle();
    // The confirmation is fetched again and not taken from the earlier pointer, which belongs to
    // the box that was cancelled. Its accepting button carries the command's name.
    buttonTitled(*sheet.confirmation(), QStringLiteral("Ocultar conteúdo"))->click();
    settle();
    ASSERT_TRUE(repository.waiting(action));
    EXPECT_EQ(repository.argumentsOf<ForumModerationRequest>(action).command,
              ForumModerationCommand::hideContent);
}

// Walks the console with the keyboard, then operates the history through both the keyboard and
// accessibility, and ends with the session being refused.
TEST_F(ForumModerationViewTest, TheConsoleIsReachableByKeyboardAndClosesWithItsCapability)
{
    open();
    answerQueue({postCase},
                {moderatedEntry(ForumModerationActionKind::dismissReport, QStringLiteral("Ok"))});
    // Keyboard focus goes to the active window, so the console is activated before focus is set.
    console->activateWindow();
    QStringList reached;
    QWidget* start = console->filterBar()->statusMenu();
    start->setFocus(Qt::TabFocusReason);
    // Follows the focus chain by hand from the status menu. The chain is circular, so coming back
    // to the start ends the walk, and 40 names is a limit in case it never does.
    for (QWidget* focused = start; reached.size() < 40;) {
        reached << QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
        focused = focused->nextInFocusChain();
        // Skips what Tab would skip: widgets without Tab focus, hidden ones and disabled ones.
        while (!(focused->focusPolicy() & Qt::TabFocus) || !focused->isVisible() ||
               !focused->isEnabled())
            focused = focused->nextInFocusChain();
        if (focused == start)
            break;
    }
    for (const QString& name :
         {QStringLiteral("Status"), QStringLiteral("Motivo"), QStringLiteral("Data inicial"),
          QStringLiteral("Data final"), QStringLiteral("Revisar ação"),
          QStringLiteral("Histórico de ações"), QStringLiteral("Fechar")})
        EXPECT_TRUE(reached.contains(name))
            << name.toStdString() << " in " << reached.join(u", ").toStdString();
    // The cards come before the history in the chain, so Tab reaches the pending cases first.
    EXPECT_LT(reached.indexOf(QStringLiteral("Revisar ação")),
              reached.indexOf(QStringLiteral("Histórico de ações")));
    // The history's header is a button that says whether the group is open, not a check box.
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(console->historyToggle());
    EXPECT_EQ(header->role(), QAccessible::Button);
    EXPECT_EQ(header->text(QAccessible::Name), QStringLiteral("Histórico de ações"));
    EXPECT_FALSE(header->state().checkable);
    EXPECT_TRUE(header->state().expandable);
    EXPECT_FALSE(header->state().expanded);
    QTest::keyClick(console->historyToggle(), Qt::Key_Space);
    EXPECT_TRUE(console->historyRows()->isVisible());
    EXPECT_TRUE(header->state().expanded);
    EXPECT_EQ(console->historyToggle()->arrowType(), Qt::DownArrow);
    // A screen reader's press must do the same as the Space key, so the group opened above is
    // closed again by this call.
    header->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(console->historyRows()->isVisible()) << "its one action closes it again";
    QTest::keyClick(console->historyToggle(), Qt::Key_Space);

    // Leaves a context request waiting, which is then refused with an error that concerns the
    // whole session.
    review(0);
    // A refusal of the session takes the sheet and the console away, and the model's queue.
    repository.fail<ForumPostDetail>(context, Error::forbidden);
    settle();
    EXPECT_EQ(console->actionSheet(), nullptr);
    EXPECT_FALSE(console->isVisible());
    EXPECT_TRUE(model.moderationCases().empty());
    // A refused context by itself leaves the model in a failure phase, so idle here shows that the
    // state was reset as the console closed.
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ForumModerationPhase::Kind::idle));
}

// Follows access from the feed: a member gets no button and cannot present the console, while a
// moderator can open it and close it again.
TEST_F(ForumModerationViewTest, TheFeedOffersTheConsoleOnlyToThoseWhoMayModerate)
{
    TestSupport::SteppedTimers timers;
    // The fixture's model is already signed in as a moderator, so a separate repository and model
    // are needed to begin as a plain member.
    FakeForumRepository feedRepository;
    ForumPresentationModel feed(feedRepository, clock);
    TestForumSession account(feedRepository);
    ForumFeedScreen screen(feed, clock, timers, &account, account.signIn());
    ForumView view(screen);
    view.resize(1024, 800);
    view.show();
    ASSERT_TRUE(TestSupport::waitForExposed(&view));
    // The screen has asked for the session on its own by now; the test never called reload() for
    // this first round.
    feedRepository.answer(QStringLiteral("currentSession"), signedIn(profile()));
    feedRepository.answer(QStringLiteral("fetchPosts"), page({}));
    settle();
    EXPECT_FALSE(view.moderationButton()->isVisible());
    // Calls the screen directly, past the hidden button, to show that the capability is checked
    // there as well.
    screen.presentModeration();
    EXPECT_FALSE(screen.isModerationPresented());

    // The same view gains the button after a reload with a moderator's session, without being
    // rebuilt.
    feed.reload();
    feedRepository.answer(QStringLiteral("currentSession"), signedIn(moderatorProfile()));
    feedRepository.answer(QStringLiteral("fetchPosts"), page({}));
    settle();
    ASSERT_TRUE(view.moderationButton()->isVisible());
    static_cast<QAbstractButton*>(view.moderationButton())->click();
    settle();
    ASSERT_NE(view.moderationConsole(), nullptr);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(view.moderationConsole())->text(QAccessible::Name),
        QStringLiteral("Moderação"));
    // Opening from the feed loads the queue immediately, with the open status as the starting
    // filter.
    EXPECT_EQ(feedRepository.argumentsOf<ForumModerationQuery>(queue).status,
              ForumReportStatus::open);
    feedRepository.answer(queue, std::vector{postCase});
    feedRepository.answer(history, std::vector<ForumModerationAction>{});
    settle();
    // Closing has to clear three places: the view's console, the screen's presented flag and the
    // model's queue with its phase.
    buttonTitled(*view.moderationConsole(), QStringLiteral("Fechar"))->click();
    settle();
    EXPECT_EQ(view.moderationConsole(), nullptr);
    EXPECT_FALSE(screen.isModerationPresented());
    EXPECT_TRUE(feed.moderationCases().empty());
    EXPECT_EQ(feed.moderationPhase(), ForumModerationPhase::of(ForumModerationPhase::Kind::idle));
}

} // namespace
