// The account menu as drawn: every phase's identity row and items whole inside the menu (no
// title cut at its edge), readable in both appearances, the disabled items explaining
// themselves, the owner's caption under its title, and the focus kept on an item while the
// menu is drawn again from a changed session.
#include "App/Widgets/AccountMenuPopover.h"

#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "ScreenRenders.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Kind = AccountMenuItem::Kind;
using PhaseKind = AccountSessionPhase::Kind;

// Both the display name and the profile carry the same name, so the title does not depend on which
// one the menu picks. The phase is returned rather than the summary; the expired case takes the
// summary back out of it.
AccountSessionPhase menuSignedInAs(const QString& name, AccountForumRole role)
{
    AccountIdentitySummary summary;
    summary.displayName = name;
    summary.authorizedAt = QDateTime(QDate(2026, 9, 1), QTime(12, 0), Qt::UTC);
    summary.profile = AccountForumProfile{QUuid::createUuid(), name, role};
    return AccountSessionPhase::signedIn(summary);
}

// Fixes the parts these drawings do not vary: a configured service, no running action and a
// meeting in editing, so nothing is disabled because of a meeting.
AccountMenuContent accountMenuOf(const AccountSessionPhase& phase, bool kept,
                          AccountMenuOwnerDirectory directory = {})
{
    return AccountMenuContent::make({phase, true, kept, false},
                                    TimelineMeetingSubmissionPhase::editing, directory);
}

// The menu has no parent and belongs to the caller, so it is destroyed when the caller's pointer
// goes out of scope.
std::unique_ptr<AccountMenuPopover> shownMenu(const AccountMenuContent& content,
                                          DesignSystem::ColorScheme scheme)
{
    auto popover = std::make_unique<AccountMenuPopover>(content);
    // Set before the menu is shown, so its first paint already has the scheme's colours.
    popover->setPalette(DesignSystem::appPalette(scheme));
    popover->setAutoFillBackground(true);
    popover->show();
    // Runs the pending layout and paint events, so the sizes read by the tests are settled.
    QCoreApplication::processEvents();
    return popover;
}

// Nothing of `widget` lies outside the menu, and no label needs more room than it got.
void expectMenuWhole(const AccountMenuPopover& popover)
{
    // This rectangle is in the menu's own coordinates. Children may be nested, as a caption is
    // inside its button, so each one's origin is mapped to the menu before the comparison.
    const QRect menu = popover.rect();
    for (const auto* button : popover.findChildren<DesignSystem::StyledButton*>()) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_GE(button->width(), button->sizeHint().width()) << "the title is cut";
        EXPECT_TRUE(menu.contains(QRect(button->mapTo(&popover, QPoint()), button->size())));
    }
    for (const auto* label : popover.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        const QRect drawn(label->mapTo(&popover, QPoint()), label->size());
        EXPECT_TRUE(menu.contains(drawn)) << "off the menu's edge";
        // A wrapping label may rightly be narrower than its hint, so it is judged by the height
        // its text needs at the width it got; one that does not wrap is judged by width.
        if (!label->wordWrap())
            EXPECT_GE(label->width(), label->sizeHint().width()) << "the text is cut";
        else
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    }
}

TEST(AccountMenuPopover, EveryPhaseDrawsWholeAndReadableInBothAppearances)
{
    // The name becomes part of the picture's file name, so it has to be unique among the cases.
    const struct {
        const char* name;
        AccountMenuContent content;
    } cases[] = {
        {"account-menu-no-service",
         AccountMenuContent::make({}, TimelineMeetingSubmissionPhase::editing)},
        {"account-menu-signed-out", accountMenuOf(AccountSessionPhase::of(PhaseKind::signedOut), false)},
        {"account-menu-signing-in", accountMenuOf(AccountSessionPhase::of(PhaseKind::authorizing), false)},
        {"account-menu-owner",
         accountMenuOf(menuSignedInAs(QStringLiteral("Otávio Dono"), AccountForumRole::owner), true,
                {true, false})},
        {"account-menu-moderator",
         accountMenuOf(menuSignedInAs(QStringLiteral("Mara Moderadora"), AccountForumRole::moderator), true)},
        {"account-menu-expired",
         accountMenuOf(AccountSessionPhase::sessionExpired(
                    *menuSignedInAs(QStringLiteral("Ana Membro"), AccountForumRole::member).summary()),
                true)},
        {"account-menu-failure",
         accountMenuOf(AccountSessionPhase::failed(QStringLiteral(
                    "O Fórum está indisponível agora. Tente novamente em alguns instantes.")),
                false)},
    };
    // Each of the seven cases is built afresh for each appearance, which gives fourteen pictures.
    for (const auto& testCase : cases)
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
            const QString file =
                QStringLiteral("%1-%2.png")
                    .arg(QLatin1String(testCase.name), TestSupport::appearanceName(scheme));
            SCOPED_TRACE(file.toStdString());
            const auto popover = shownMenu(testCase.content, scheme);
            EXPECT_GE(popover->width(), AccountMenuPopover::narrowestWidth);
            expectMenuWhole(*popover);
            const TestSupport::ContrastWalk walk = TestSupport::savedScreenWalk(*popover, file);
            // Comparing the joined findings with an empty string prints every finding when it
            // fails, which a plain emptiness check would not.
            EXPECT_EQ(walk.findings.join(u'\n').toStdString(), "");
        }
}

TEST(AccountMenuPopover, TheItemsSayWhyTheyWaitAndReportWhatIsPressed)
{
    const auto popover =
        shownMenu(accountMenuOf(menuSignedInAs(QStringLiteral("Otávio Dono"), AccountForumRole::owner), true,
                     {true, false}),
              DesignSystem::ColorScheme::light);
    DesignSystem::StyledButton* directory = popover->button(Kind::ownerDirectory);
    ASSERT_NE(directory, nullptr);
    EXPECT_FALSE(directory->isEnabled());
    // A disabled item puts its reason in the description; the enabled sign-out below puts its hint
    // there.
    EXPECT_EQ(directory->accessibleDescription(), QStringLiteral("Conferindo acesso no servidor"));
    // The title is the button's own text, so the single child label is the caption.
    const auto captions = directory->findChildren<QLabel*>();
    ASSERT_EQ(captions.size(), 1);
    EXPECT_EQ(captions.front()->text(), QStringLiteral("Conferindo acesso…"));
    // The position is relative to the button: with a height of 44 the caption has to start at 20
    // or lower, half the height less two pixels of tolerance.
    EXPECT_GE(captions.front()->geometry().top(), directory->height() / 2 - 2) << "under the title";
    EXPECT_EQ(popover->button(Kind::signIn), nullptr) << "no sign-in while signed in";
    DesignSystem::StyledButton* signOut = popover->button(Kind::signOut);
    ASSERT_NE(signOut, nullptr);
    EXPECT_EQ(signOut->text(), QStringLiteral("Encerrar sessão"));
    EXPECT_EQ(signOut->accessibleDescription(),
              QStringLiteral("Remove a identidade deste computador e revoga a sessão do Fórum. "
                             "Dados locais permanecem."));
    EXPECT_EQ(popover->identityRow()->accessibleName(),
              QStringLiteral("Otávio Dono, Proprietário do Fórum dos Pelmar"));

    // Connected before the key press, as a spy records only what is emitted after it is made.
    QSignalSpy chosen(popover.get(), &AccountMenuPopover::itemChosen);
    popover->activateWindow();
    signOut->setFocus(Qt::TabFocusReason);
    // Space goes through the button's keyboard handling, which click() would bypass.
    QTest::keyClick(signOut, Qt::Key_Space);
    ASSERT_EQ(chosen.size(), 1);
    // Fixes the starting point for the redraw below: the focus can only be shown to stay if it was
    // on this item before.
    ASSERT_EQ(popover->focusWidget(), signOut);
    EXPECT_EQ(chosen.front().front().value<Kind>(), Kind::signOut);

    // The owner's authorisation confirmed while the menu shows: drawn again, the focus stays.
    popover->setContent(accountMenuOf(menuSignedInAs(QStringLiteral("Otávio Dono"), AccountForumRole::owner),
                               true, {true, true}));
    // Buttons are asked for again by kind after setContent, because the pointers taken earlier may
    // belong to the previous drawing.
    EXPECT_TRUE(popover->button(Kind::ownerDirectory)->isEnabled());
    // The enabled directory has no detail text, so its caption has to be gone.
    EXPECT_TRUE(popover->button(Kind::ownerDirectory)->findChildren<QLabel*>().isEmpty());
    EXPECT_EQ(popover->focusWidget(), popover->button(Kind::signOut));
    // No events are run between setContent and this check, so a button that waited for a later
    // turn to appear would fail it.
    EXPECT_TRUE(popover->button(Kind::signOut)->isVisible()) << "shown at once, not a turn later";
}

} // namespace
