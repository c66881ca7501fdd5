/*
 * Shows the settings page with the personal sync section and checks its texts, hidden buttons,
 * place on the page and accessibility. Each test makes its own coordinator and passes it to
 * showPage(), which registers the section and returns the one built in the window. Actions on the
 * coordinator then have to reach that same section without the page being shown again.
 */
#include "Settings/Widgets/PersonalCloudStatusSection.h"

#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Update/AppUpdateService.h"
#include "Settings/Widgets/SettingsFormSection.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "SettingsPageWindow.h"
#include "Sync/PersonalCloud/PersonalCloudSyncCoordinator.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The settings page on "Rastreamento" with the section registered, as a window registers it.
class PersonalCloudStatusSectionTest : public ::testing::Test, protected SettingsPageParts {
protected:
    // Registration happens in a callback given to the window, and the section is then looked up in
    // the widget tree. The result is null if the page built none, hence the ASSERT in the first
    // test.
    PersonalCloudStatusSection* showPage(PersonalCloudSyncCoordinator& coordinator, int width)
    {
        window.show(QStringLiteral("tracking"), width,
                    [&coordinator](SettingsSectionRegistry& sections) {
                        PersonalCloudStatusSection::addTo(sections, coordinator);
                    });
        return window.frame->findChild<PersonalCloudStatusSection*>();
    }

    // Given the fixture as its SettingsPageParts, a base that is complete before this member is
    // built.
    SettingsPageWindow window{*this};
    // A second name for the window's own frame, not another owner; it must stay declared after
    // `window` to bind to a built member.
    std::unique_ptr<QWidget>& frame = window.frame;
};

} // namespace

TEST_F(PersonalCloudStatusSectionTest, TheLocalStateSaysTheDataStayHereAndSyncIsNotAvailable)
{
    PersonalCloudSyncCoordinator coordinator;
    PersonalCloudStatusSection* section = showPage(coordinator, 1024);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->headerLabel()->text(), QStringLiteral("Sincronização pessoal"));
    EXPECT_EQ(section->footerLabel()->text(), PersonalCloudStatusSection::notAvailableHereText());
    EXPECT_EQ(section->stateTitle()->text(), QStringLiteral("Local"));
    EXPECT_EQ(
        section->detailLabel()->text(),
        QStringLiteral(
            "Os dados pessoais ficam somente neste computador. Nenhum banco remoto está ativo neste build."));
    // isVisibleTo() asks whether the widget would show once its parents do, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(section->blockersToggle()->isVisibleTo(section));
    EXPECT_FALSE(section->adoptionButton()->isVisibleTo(section));

    // It stands before "Privacidade" on the same entry.
    QStringList headers;
    // Sections without a header, or hidden on this entry, are left out, so the order compared is
    // that of the headers a user meets.
    for (auto* each : frame->findChildren<SettingsFormSection*>())
        if (each->headerLabel() && each->isVisibleTo(frame.get()))
            headers << each->headerLabel()->text();
    EXPECT_LT(headers.indexOf(QStringLiteral("Sincronização pessoal")),
              headers.indexOf(QStringLiteral("Privacidade")));

    // A screen reader meets the state as one element with its value, reached by Tab.
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(section->stateRow());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Dados pessoais"));
    EXPECT_EQ(row->text(QAccessible::Description), QStringLiteral("Local"));
    // Tab from the page's start reaches the state row.
    frame->activateWindow();
    // Focus is put on the page itself so that the walk starts from its beginning, not from a
    // control that already had it.
    frame->setFocus();
    bool reached = false;
    // The limit of 60 presses ends the walk when the row is not in the tab order; losing the focus
    // widget ends it too.
    for (int press = 0; press < 60 && !reached && QApplication::focusWidget(); ++press) {
        // The key goes to whichever widget has the focus now, so the walk follows the real tab
        // order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = QApplication::focusWidget() == section->stateRow();
    }
    EXPECT_TRUE(reached);
    // The detail is in the tree as text beside the row.
    QAccessibleInterface* detail = QAccessible::queryAccessibleInterface(section->detailLabel());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->text(QAccessible::Name), section->detailLabel()->text());

    window.render(QStringLiteral("personal-cloud-section"), section);
}

TEST_F(PersonalCloudStatusSectionTest, AnUnverifiedAdoptionRedrawsTheSectionAndOffersNoButton)
{
    PersonalCloudSyncCoordinator coordinator;
    PersonalCloudStatusSection* section = showPage(coordinator, 1024);
    // Nothing has been verified for this coordinator. The title is read right after the call, so
    // the section has to redraw before it returns.
    coordinator.adoptCurrentAccountForLocalStore(clock.now());
    EXPECT_EQ(section->stateTitle()->text(), QStringLiteral("Migração necessária"));
    EXPECT_FALSE(section->blockersToggle()->isVisibleTo(section));
    EXPECT_FALSE(section->adoptionButton()->isVisibleTo(section));
    // A status refresh takes the section from the migration state back to the local one.
    coordinator.refreshAccountStatus(clock.now());
    EXPECT_EQ(section->stateTitle()->text(), QStringLiteral("Local"));
}
