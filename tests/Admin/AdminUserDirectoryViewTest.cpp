// The directory screen and its detail sheet drawn offscreen: every state and the sheet's
// blocks rendered light and dark at 1024 and 1920 px with the contrast check, the keyboard
// path from the table into the sheet and out, and what a screen reader meets.
#include "Admin/Widgets/AdminUserDirectoryView.h"
#include "Admin/AdminUserDirectoryScreen.h"
#include "Admin/AdminUserDirectoryTable.h"
#include "Admin/Widgets/AdminUserDirectoryDetailView.h"
#include "Admin/Widgets/AdminUserDirectoryTableView.h"
#include "AdminRecords.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeAdminDirectoryRepository.h"
#include "ManualTimers.h"
#include "Platform/Core/Clock.h"
#include "TestTime.h"

#include "ScreenRenders.h"
#include "WindowWait.h"
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTest>

using namespace AdminTesting;
using namespace AdminCalls;
using DesignSystem::ColorScheme;

namespace {

// Handling one layout request can post another for a parent or child, so a single pass may leave
// sizes unfinished. Four passes are a fixed bound. Nothing here waits, so replies still held by
// the repository stay held.
void settle()
{
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Buttons are taken to the end of their animations before a render, otherwise the contrast check
// could measure a colour halfway through a transition.
void settleButtons(QWidget& within)
{
    for (auto* button : within.findChildren<DesignSystem::StyledButton*>())
        button->finishAnimations();
}

// Finds the first visible button with exactly this text, or null. Exact matching keeps "Revogar
// acesso" apart from "Revogar acesso de desenvolvedor", and hidden buttons are passed over so that
// a null result means the user cannot see one. The template argument narrows the search to one
// button class.
template <class Button = QAbstractButton> Button* buttonTitled(QWidget& within, const QString& text)
{
    for (Button* button : within.findChildren<Button*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// Each row stands for a different case: a plain member, a developer, an owner and a provisional
// profile. Tests refer to rows by index and to cells by position, so a change of order or of these
// values breaks their expectations.
std::vector<AdminUserDirectoryRow> sampleRows()
{
    std::vector<AdminUserDirectoryRow> rows;
    AdminUserDirectoryRow ana = row(QStringLiteral("Ana Membro"), 1);
    AdminUserDirectoryRow davi = row(QStringLiteral("Davi Dev"), 2, ForumUserType::developer, 3);
    davi.identity.email.reset();
    // These two values are read back later in row 1: the outdated consent in column 5 and the
    // count of 7 in column 8.
    davi.usage = {QStringLiteral("outdated"), 0, 0};
    davi.insights = {QStringLiteral("active"), 7};
    AdminUserDirectoryRow otavio = row(QStringLiteral("Otávio Dono"), 3, ForumUserType::owner);
    otavio.identity.isPrivateEmail = true;
    AdminUserDirectoryRow pending =
        row(QStringLiteral("Perfil com um nome bem longo que não cabe"), 4);
    // Without a number this row shows "Pendente" in its first column, while the long name above
    // tries the width of the profile column.
    pending.sequenceNumber.reset();
    pending.identity.kind = QStringLiteral("provisional");
    pending.usage = {QStringLiteral("paused"), 0, 0};
    for (const auto& made : {ana, davi, otavio, pending})
        rows.push_back(made);
    return rows;
}

// Like the screen's own tests, this fixture answers every call by hand, but it drives the screen
// through a real view. Showing the view starts the first reload, so a test goes on with
// answerReload and, after choosing a row, with answerDetail.
class AdminUserDirectoryViewTest : public ::testing::Test {
protected:
    // The palette belongs to the whole application and would carry over into later tests, so it is
    // put back to light. The view goes first so that it does not receive that change.
    ~AdminUserDirectoryViewTest() override
    {
        view.reset();
        QApplication::setPalette(DesignSystem::appPalette(ColorScheme::light));
    }
    // The application palette is set before the view is built so that its widgets start in the
    // right scheme. Assigning over an existing view would build the new one while the old one is
    // still alive on the same screen, so the loops reset the view before they come back here.
    AdminUserDirectoryView& show(ColorScheme scheme, int width)
    {
        QApplication::setPalette(DesignSystem::appPalette(scheme));
        view = std::make_unique<AdminUserDirectoryView>(
            screen, [this](const QUuid& post) { openedPosts << post; });
        view->setPalette(DesignSystem::appPalette(scheme));
        view->resize(width, 900);
        view->show();
        EXPECT_TRUE(TestSupport::waitForExposed(view.get()));
        settle();
        return *view;
    }
    // Answers one reload, the session and then the list. Leaving out the cursor means there is no
    // further page to load.
    void answerReload(std::vector<AdminUserDirectoryRow> rows, std::optional<QString> cursor = {})
    {
        repository.answer(session, owner());
        repository.answer(users, page(std::move(rows), std::move(cursor)));
        settle();
    }
    // Answers what choosing a row sets off, in the order the model asks: session, access, session
    // again, activity. The row passed has to be the one chosen, since its access record is built
    // from it.
    void answerDetail(const AdminUserDirectoryRow& row, AdminUserActivityPage first)
    {
        repository.answer(session, owner());
        repository.answer(accessRead, accessOf(row));
        repository.answer(session, owner());
        repository.answer(activity, std::move(first));
        settle();
    }
    // Layout and animations are brought to rest before the picture is saved and its contrast
    // measured, so both see the final state.
    void check(QWidget& widget, const QString& name, ColorScheme scheme)
    {
        settle();
        settleButtons(widget);
        TestSupport::saveScreenRender(widget, name, scheme);
        TestSupport::expectReadable(widget, name);
    }
    // The first item has a UUID as its id, so its card can open the post; the second has only an
    // id that is no UUID and a date, so it cannot. The cursor says that more activity follows.
    AdminUserActivityPage samplePosts() const
    {
        AdminUserActivityItem post =
            item(QStringLiteral("0f8e0a52-4d2c-4b7e-9a55-2f8c1b3d4e09"),
                 QStringLiteral("Atalhos no feed"), QStringLiteral("suggestion"));
        post.body = QStringLiteral("Um atalho para abrir o feed do Fórum.");
        post.source = QStringLiteral("app");
        AdminUserActivityItem bare;
        bare.id = QStringLiteral("registro-7");
        bare.createdAt = QStringLiteral("2026-09-29T08:00:00Z");
        return activityPage({post, bare}, QStringLiteral("n1"));
    }

    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    FakeAdminDirectoryRepository repository;
    AdminUserDirectoryModel model{repository, clock};
    TestSupport::ManualTimers timers;
    AdminUserDirectoryScreen screen{model, timers};
    // Declared after the screen, so it is also destroyed before the screen it was built on.
    std::unique_ptr<AdminUserDirectoryView> view;
    QList<QUuid> openedPosts;
};

// One model is led through all its states in turn for each scheme and width: four passes of six
// renders, 24 in all. Each state is reached from the one before it, so the steps cannot be
// reordered freely.
TEST_F(AdminUserDirectoryViewTest, EveryStateRendersInBothAppearancesAtBothWidths)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            show(scheme, width);
            // No reply has been given yet, so the first reload is still running.
            check(*view, QStringLiteral("admin-loading"), scheme);
            // The cursor is what gives loadMore a further page to ask for.
            answerReload(sampleRows(), QStringLiteral("c1"));
            check(*view, QStringLiteral("admin-directory"), scheme);
            (void)model.loadMore();
            settle();
            check(*view, QStringLiteral("admin-loading-more"), scheme);
            // The session read that loadMore is waiting on fails, which turns the loading state
            // into the failure state.
            repository.fail<ForumSession>(session, ForumRepositoryError::Kind::offline);
            settle();
            check(*view, QStringLiteral("admin-failure"), scheme);
            (void)model.reload();
            answerReload({});
            check(*view, QStringLiteral("admin-empty"), scheme);
            // Invalidating needs no reply; the model goes to the forbidden state at once.
            model.invalidate();
            settle();
            check(*view, QStringLiteral("admin-forbidden"), scheme);
            // The screen and the model live on through all passes, so the screen is told it is
            // hidden and the view dropped before the next pass builds its own.
            screen.hidden();
            view.reset();
        }
}

TEST_F(AdminUserDirectoryViewTest, TheSheetRendersEachBlockInBothAppearances)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            show(scheme, width);
            const std::vector<AdminUserDirectoryRow> rows = sampleRows();
            answerReload(rows);
            // Selecting the table row is enough to open the sheet; its access and activity calls
            // stay held until answerDetail.
            view->table()->selectRow(0);
            settle();
            ASSERT_NE(view->detail(), nullptr);
            AdminUserDirectoryDetailView& sheet = *view->detail();
            // The sheet is given the scheme's palette directly, as the view was in show().
            sheet.setPalette(DesignSystem::appPalette(scheme));
            EXPECT_TRUE(TestSupport::waitForExposed(&sheet));
            // Nothing about the profile has been answered yet, so this is the sheet while it
            // checks the access.
            check(sheet, QStringLiteral("admin-sheet-checking") + QString::number(width), scheme);
            answerDetail(rows[0], samplePosts());
            check(sheet, QStringLiteral("admin-sheet-posts") + QString::number(width), scheme);
            // Ana is not a developer, so the request opens the question about granting access.
            screen.requestChange();
            settle();
            check(sheet, QStringLiteral("admin-sheet-grant") + QString::number(width), scheme);
            screen.chooseKind(AdminUserActivityKind::insights);
            repository.answer(session, owner());
            // An empty page with a revoked status makes the insights block explain the consent
            // instead of saying that there are no records.
            repository.answer(activity, activityPage({}, std::nullopt, QStringLiteral("revoked")));
            settle();
            check(sheet, QStringLiteral("admin-sheet-insights") + QString::number(width), scheme);
            // Closing ends the use of the reference taken above; after settling, the sheet is
            // fetched again through view->detail().
            sheet.reject();
            settle();
            view->table()->selectRow(2);
            settle();
            ASSERT_NE(view->detail(), nullptr);
            view->detail()->setPalette(DesignSystem::appPalette(scheme));
            answerDetail(rows[2], activityPage({}));
            check(*view->detail(), QStringLiteral("admin-sheet-owner") + QString::number(width),
                  scheme);
            // Insights was chosen for the first profile, and the screen is shared by all passes.
            // Posts is chosen again, and its request answered, so that the next pass starts from
            // the kind its renders are named after.
            screen.chooseKind(AdminUserActivityKind::posts);
            repository.answer(session, owner());
            repository.answer(activity, activityPage({}));
            view->detail()->reject();
            settle();
            screen.hidden();
            view.reset();
        }
}

TEST_F(AdminUserDirectoryViewTest, TheSheetSaysWhatTheProfileIsAndAsksBeforeAChange)
{
    show(ColorScheme::light, 1024);
    const std::vector<AdminUserDirectoryRow> rows = sampleRows();
    answerReload(rows);
    // Row 1 is the developer, so the sheet offers to revoke rather than to grant.
    view->table()->selectRow(1);
    settle();
    AdminUserDirectoryDetailView& sheet = *view->detail();
    EXPECT_NE(buttonTitled(sheet, QStringLiteral("Fechar")), nullptr);
    EXPECT_FALSE(buttonTitled(sheet, QStringLiteral("Revogar acesso de desenvolvedor")))
        << "no button while the access is being checked";
    answerDetail(rows[1], samplePosts());
    auto* ask = buttonTitled(sheet, QStringLiteral("Revogar acesso de desenvolvedor"));
    ASSERT_NE(ask, nullptr);
    ask->click();
    settle();
    EXPECT_NE(buttonTitled(sheet, QStringLiteral("Revogar acesso")), nullptr);
    EXPECT_NE(buttonTitled(sheet, QStringLiteral("Cancelar")), nullptr);
    // The first click only opened the question. This one confirms it and sends the session read,
    // which stays unanswered so that the busy state can be looked at.
    buttonTitled(sheet, QStringLiteral("Revogar acesso"))->click();
    settle();
    auto* busy = buttonTitled<DesignSystem::AppActionButton>(sheet, QStringLiteral("Cancelar"));
    ASSERT_NE(busy, nullptr);
    EXPECT_FALSE(busy->isEnabled());
    EXPECT_EQ(busy->accessibleDescription(), QStringLiteral("Aguarde a alteração terminar"));
    EXPECT_TRUE(buttonTitled(sheet, QStringLiteral("Fechar"))->isEnabled());
    // "Abrir no Fórum" closes the sheet first, then opens the post.
    repository.answer(session, owner());
    // The record read again equals the one the question was about, so the change itself is sent
    // and can be answered next.
    repository.answer(accessRead, accessOf(rows[1]));
    repository.answer(QStringLiteral("setDeveloperAccess"),
                      AdminDeveloperAccess{rows[1].profileId, ForumUserType::user, 4});
    settle();
    EXPECT_EQ(model.message(), AdminUserDirectoryModel::revokedText);
    ASSERT_NE(buttonTitled(sheet, QStringLiteral("Abrir no Fórum")), nullptr)
        << "the post card opens it; the bare record does not";
    // This count includes hidden buttons, unlike buttonTitled, so a card that merely hid its
    // button would be caught. Each comparison adds 0 or 1; with one linkable post and one bare
    // record the sum is 1.
    int openButtons = 0;
    for (QAbstractButton* button : sheet.findChildren<QAbstractButton*>())
        openButtons += button->text() == QStringLiteral("Abrir no Fórum");
    EXPECT_EQ(openButtons, 1);
    buttonTitled(sheet, QStringLiteral("Abrir no Fórum"))->click();
    settle();
    EXPECT_EQ(openedPosts, QList<QUuid>{QUuid::fromString(
                               QStringLiteral("0f8e0a52-4d2c-4b7e-9a55-2f8c1b3d4e09"))});
    // Opening the post must also clear the selection and the sheet, so the reference held above is
    // not used from here on.
    EXPECT_FALSE(model.selectedUser());
    EXPECT_EQ(view->detail(), nullptr);
}

TEST_F(AdminUserDirectoryViewTest, TheKeyboardOpensAProfileAndEscapeBringsItBack)
{
    show(ColorScheme::light, 1024);
    const std::vector<AdminUserDirectoryRow> rows = sampleRows();
    answerReload(rows);
    AdminUserDirectoryTableView& table = *view->table();
    table.setFocus();
    settle();
    // The focus lands on the first row; Space chooses it.
    QTest::keyClick(&table, Qt::Key_Space);
    settle();
    ASSERT_NE(view->detail(), nullptr);
    EXPECT_EQ(model.selectedUser()->profileId, rows[0].profileId);
    answerDetail(rows[0], samplePosts());
    AdminUserDirectoryDetailView* sheet = view->detail();
    QAccessibleInterface* sheetNode = QAccessible::queryAccessibleInterface(sheet);
    ASSERT_NE(sheetNode, nullptr);
    // The sheet announces itself by the profile's name, so a screen reader says whose detail has
    // opened.
    EXPECT_EQ(sheetNode->text(QAccessible::Name), QStringLiteral("Ana Membro"));
    // Tab reaches the close button, the kind tabs and the access button.
    QStringList reached;
    // Fourteen steps leave room to pass all the stops. The texts are collected and compared as a
    // set, so the test fixes what can be reached and not the exact tab order.
    for (int step = 0; step < 14; ++step) {
        // If nothing has the focus yet, the key goes to the sheet so that the walk can start.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet,
                        Qt::Key_Tab);
        if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
            reached << button->text();
    }
    for (const char* expected :
         {"Fechar", "Publicações", "Insights", "Conceder acesso de desenvolvedor"})
        EXPECT_TRUE(reached.contains(QString::fromUtf8(expected)))
            << expected << " " << reached.join(u',').toStdString();
    // The key goes to whichever widget Tab ended on, which shows that Escape closes the sheet from
    // inside and not only when the sheet itself has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(view->detail(), nullptr);
    EXPECT_FALSE(model.selectedUser());
    // Closing also clears the table's selection, so the same row can be chosen again below.
    EXPECT_TRUE(table.selectionModel()->selectedRows().isEmpty());
    // The same row opens again.
    QTest::keyClick(&table, Qt::Key_Space);
    settle();
    EXPECT_EQ(model.selectedUser()->profileId, rows[0].profileId);
    answerDetail(rows[0], samplePosts());
    QTest::keyClick(view->detail(), Qt::Key_Escape);
    settle();

    // The arrows walk the rows without opening each; Return opens the one reached.
    table.setFocus();
    // The current row is still 0 after the sheet closed, so two steps down lead to row 2. Only the
    // current index moves; the selection stays empty, and that is why no sheet opens.
    QTest::keyClick(&table, Qt::Key_Down);
    QTest::keyClick(&table, Qt::Key_Down);
    settle();
    EXPECT_EQ(view->detail(), nullptr);
    EXPECT_FALSE(model.selectedUser());
    EXPECT_EQ(table.currentIndex().row(), 2);
    QTest::keyClick(&table, Qt::Key_Return);
    settle();
    ASSERT_NE(view->detail(), nullptr);
    EXPECT_EQ(model.selectedUser()->profileId, rows[2].profileId);
}

TEST_F(AdminUserDirectoryViewTest, AScreenReaderReadsTheTableByItsColumns)
{
    show(ColorScheme::light, 1024);
    answerReload(sampleRows(), QStringLiteral("c1"));
    AdminUserDirectoryTableView& table = *view->table();
    // The table is read through Qt's accessibility interface, the same one a screen reader uses,
    // so the expected texts are those that are spoken and not those that are painted.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Table);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Usuários cadastrados"));
    QAccessibleTableInterface* cells = node->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 4);
    EXPECT_EQ(cells->columnCount(), AdminUserDirectoryTable::columns);
    EXPECT_EQ(cells->columnDescription(1), QStringLiteral("Perfil / UUID"));
    QAccessibleInterface* profile = cells->cellAt(0, 1);
    ASSERT_NE(profile, nullptr);
    // Only the beginning is fixed: the name comes first, and more about the profile follows after
    // the comma.
    EXPECT_TRUE(profile->text(QAccessible::Name).startsWith(QStringLiteral("Ana Membro, ")));
    // Cells are addressed by row and then column. Row 3 has no sequence number, and row 1 carries
    // the outdated usage and the insights count of 7 checked next.
    EXPECT_EQ(cells->cellAt(3, 0)->text(QAccessible::Name), QStringLiteral("Pendente"));
    EXPECT_EQ(cells->cellAt(1, 5)->text(QAccessible::Name),
              QStringLiteral("Consentimento desatualizado"));
    EXPECT_EQ(cells->cellAt(1, 8)->text(QAccessible::Name), QStringLiteral("7"));
    // The cursor "c1" given to answerReload is what makes this button appear.
    auto* more = buttonTitled<DesignSystem::AppActionButton>(
        *view, QStringLiteral("Carregar mais usuários"));
    ASSERT_NE(more, nullptr);
    more->click();
    settle();
    // The session read of the next page is held, so the view stays in its loading state. The
    // button is looked up by its new text and has to say why it cannot be pressed.
    auto* loading =
        buttonTitled<DesignSystem::AppActionButton>(*view, QStringLiteral("Carregando…"));
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->isEnabled());
    EXPECT_EQ(loading->accessibleDescription(),
              QStringLiteral("Aguarde a página atual terminar de carregar"));
    EXPECT_NE(buttonTitled(*view, QStringLiteral("Atualizar")), nullptr);
}

} // namespace
