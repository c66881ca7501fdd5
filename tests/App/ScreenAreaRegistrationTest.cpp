/*
 * Builds main windows and checks how they show what is registered through `addMoreScreens`. The
 * callback runs while the window is being made: it can hand over a `ReadingScreens` and add detail
 * kinds, pages, sidebar places, search tabs, settings sections and palette pages. The tests then
 * act through the window's state, a click or a key, and read the outcome from the window's widgets
 * and from what the area recorded. Numbers given at registration set the positions, so several
 * tests compare neighbours.
 */
#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/SidebarItems.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/QuickCaptureHotkey.h"
#include "App/Widgets/DetailColumn.h"
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/MainWindowSidebar.h"
#include "App/Widgets/MainWindowToolbar.h"
#include "App/Widgets/PlaceholderPage.h"
#include "App/Widgets/SidebarDestinationRow.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/ScreenAreas.h"
#include "Screens/Widgets/Search/GlobalSearchField.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSidebarRow.h"
#include "Settings/Widgets/SettingsView.h"
#include "Tasks/Widgets/Palette/CommandPaletteView.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "WindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A selected verse stands alone, as the calendar's event and the inbox's items do.
constexpr DetailKind verse{"readingVerse", 95, DetailKind::Clears::everyOther};

// A page of its own that no one in the app knows, as an area declares it.
constexpr PageDestination readings{u"readingsOfTheDay", u"Leituras", u"book.closed",
                                   u"book.closed.fill"};

// An area no one in the app knows: the Bible's destination (or, claiming no kind, a page of its
// own), with a verse in the detail column.
class ReadingScreens final : public ScreenProvider {
public:
    // Keeps a reference to the host, which must outlive the area. With empty `kinds` the area
    // claims no destination and is reached only through a page registered for it with `addPage`.
    explicit ReadingScreens(const ScreenHost& host,
                            QList<TaskFilter::Kind> kinds = {TaskFilter::Kind::bible})
        : m_host(host), m_kinds(std::move(kinds))
    {
    }

    QList<TaskFilter::Kind> destinations() const override { return m_kinds; }
    // The label is made without a parent and goes to the caller; `page` only watches it and reads
    // null once it is destroyed.
    QWidget* makePage(const TaskFilter&) override
    {
        page = new QLabel(QStringLiteral("Leitura do dia"));
        return page;
    }
    void showPage(const TaskFilter& destination) override { shown.append(destination); }
    QList<DetailKind> detailKinds() const override { return {verse}; }
    // Reads the identity straight from the host's selection, so an item of this kind must be
    // selected by then. One label serves verse after verse: going from "João 3:16" to "Salmo 23"
    // only changes its text, until `dropDetail` destroys it.
    QWidget* detail(const DetailKind& kind) override
    {
        const QString text = m_host.detailSelection().item(kind)->identity;
        if (!verseView)
            verseView = new QLabel;
        verseView->setText(text);
        return verseView;
    }
    // Deleting the label resets the `QPointer` by itself, so the next `detail` makes a new one.
    // With no label yet, this deletes null, which does nothing.
    void dropDetail() override { delete verseView.data(); }

    QPointer<QLabel> page;
    QPointer<QLabel> verseView;
    QList<TaskFilter> shown;

private:
    const ScreenHost& m_host;
    QList<TaskFilter::Kind> m_kinds;
};

class ScreenAreaRegistrationTest : public TestSupport::WindowTest {
protected:
    // The callback goes into a local copy of the services and must have run by the time the window
    // is returned, since the tests read the pointer it sets right afterwards.
    std::unique_ptr<MainWindow> makeWindow(std::function<void(ScreenAreas&, ScreenHost&)> more)
    {
        MainWindowServices withMore = services();
        withMore.addMoreScreens = std::move(more);
        auto window = std::make_unique<MainWindow>(withMore);
        // The `unique_ptr` owns the window; if closing also deleted it, it would be destroyed
        // twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        waitForStartupWork(*window);
        return window;
    }

    TestSupport::TestRecords records{store, fixedClock.now()};
};

} // namespace

TEST_F(ScreenAreaRegistrationTest, AnUnclaimedDestinationShowsThePlaceholder)
{
    // The empty function registers nothing, so `bible` has no page and the placeholder takes its
    // title from the filter.
    auto window = makeWindow({});
    window->state().setSelectedFilter(TaskFilter(TaskFilter::Kind::bible));
    EXPECT_TRUE(window->contentPage()->isVisible());
    EXPECT_EQ(window->contentPage()->title(), TaskFilter(TaskFilter::Kind::bible).title());
}

TEST_F(ScreenAreaRegistrationTest, AnAreaRegisteredOutsideTheAppShowsItsPageAndItsDetail)
{
    ReadingScreens* reading = nullptr;
    // `add` takes ownership and returns a plain pointer, usable only while the window's areas
    // live.
    auto window = makeWindow([&reading](ScreenAreas& areas, ScreenHost& host) {
        reading = areas.add(std::make_unique<ReadingScreens>(host));
        // The title is registered apart from the area, and it too dereferences the selected item,
        // so it needs a verse to be selected.
        areas.addDetailKind(verse, [](const ScreenHost& shown) {
            return DetailTitle{shown.detailSelection().item(verse)->identity,
                               QStringLiteral("Versículo")};
        });
    });
    ASSERT_NE(reading, nullptr);
    MainWindowState& state = window->state();

    state.setSelectedFilter(TaskFilter(TaskFilter::Kind::bible));
    ASSERT_NE(reading->page, nullptr);
    EXPECT_TRUE(reading->page->isVisible());
    EXPECT_FALSE(window->contentPage()->isVisible());
    ASSERT_FALSE(reading->shown.isEmpty());
    EXPECT_EQ(reading->shown.last(), TaskFilter(TaskFilter::Kind::bible));

    state.selectDetail(DetailSelection::identified(verse, QStringLiteral("João 3:16")));
    ASSERT_NE(reading->verseView, nullptr);
    // `detail` made the label without a parent, so this parent shows that the column took it in.
    EXPECT_EQ(reading->verseView->parentWidget(), window->detailColumn());
    EXPECT_TRUE(reading->verseView->isVisible());
    EXPECT_EQ(reading->verseView->text(), QStringLiteral("João 3:16"));
    EXPECT_EQ(window->detailPage()->title(), QStringLiteral("João 3:16"));
    EXPECT_FALSE(window->detailPage()->isVisible()) << "the area's detail, not the placeholder";

    // Its rules hold against the app's kinds: a task clears it, and its detail goes.
    IssueTask* task = records.task(QStringLiteral("Ler Gênesis"));
    ASSERT_TRUE(store.context().save());
    state.setSelectedTask(task);
    EXPECT_FALSE(state.detailSelection().contains(verse));
    // The `QPointer` is null only when the label has been destroyed; one merely hidden would fail
    // here.
    EXPECT_EQ(reading->verseView, nullptr);
    EXPECT_EQ(window->detailPage()->title(), QStringLiteral("Ler Gênesis"));
}

// Its page needs no kind of the window's: its sidebar row, its page, its detail and its palette
// entry come from its registration alone.
TEST_F(ScreenAreaRegistrationTest, APageOfItsOwnHasItsSidebarRowPageDetailAndPaletteEntry)
{
    ReadingScreens* reading = nullptr;
    auto window = makeWindow([&reading](ScreenAreas& areas, ScreenHost& host) {
        reading = areas.add(std::make_unique<ReadingScreens>(host, QList<TaskFilter::Kind>{}));
        // Needs the area returned by `add`, so that call comes first. As no kind is claimed, this
        // is what ties `readings` to the area.
        areas.addPage(readings, *reading);
        areas.addSidebarPlace({TaskFilter(readings), SidebarPlace::Section::intelligence, 250});
        areas.addDetailKind(verse, [](const ScreenHost& shown) {
            return DetailTitle{shown.detailSelection().item(verse)->identity,
                               QStringLiteral("Versículo")};
        });
        areas.addPalettePage({QStringLiteral("Abrir Leituras"), QStringLiteral("Do dia"),
                              QStringLiteral("book.closed"), TaskFilter(readings), 1250});
    });
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(window->screens().providerFor(TaskFilter(readings)), reading);
    // Registering one page must not claim the whole `page` kind.
    EXPECT_EQ(window->screens().providerFor(TaskFilter(TaskFilter::Kind::page)), nullptr);

    // Its row sits in its section in its place: after the notes (200), before the agenda (300).
    QStringList intelligence;
    bool inSection = false;
    // The sidebar is a flat list in which a header opens a section. The flag turns on at
    // "Inteligência" and off at the next header, so only that section's destinations are gathered.
    for (const SidebarItem& item : SidebarItems::of(window->screens().sidebarPlaces())) {
        if (item.kind == SidebarItem::Kind::sectionHeader)
            inSection = item.title == QStringLiteral("Inteligência");
        else if (inSection && item.kind == SidebarItem::Kind::destination)
            intelligence << item.filter->id();
    }
    const qsizetype place = intelligence.indexOf(QStringLiteral("readingsOfTheDay"));
    // Above 0 rules out both a missing row (-1) and a first row, so `place - 1` is a valid index.
    // Past the end, `value` gives an empty string, which fails the comparison without reading out
    // of range.
    ASSERT_GT(place, 0);
    EXPECT_EQ(intelligence[place - 1], QStringLiteral("notes"));
    EXPECT_EQ(intelligence.value(place + 1), QStringLiteral("agenda"));
    SidebarDestinationRow* row = window->sidebar()->row(QStringLiteral("readingsOfTheDay"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->accessibleName(), QStringLiteral("Leituras"));

    row->click();
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(readings));
    ASSERT_NE(reading->page, nullptr);
    EXPECT_TRUE(reading->page->isVisible());
    EXPECT_FALSE(window->contentPage()->isVisible());
    ASSERT_FALSE(reading->shown.isEmpty());
    EXPECT_EQ(reading->shown.last().title(), QStringLiteral("Leituras"));
    EXPECT_TRUE(row->isSelected());

    window->state().selectDetail(DetailSelection::identified(verse, QStringLiteral("Salmo 23")));
    ASSERT_NE(reading->verseView, nullptr);
    EXPECT_TRUE(reading->verseView->isVisible());

    window->state().setSelectedFilter(TaskFilter(TaskFilter::Kind::today));
    // The page is hidden but kept: its label must still exist for this call.
    EXPECT_FALSE(reading->page->isVisible());
    EXPECT_FALSE(row->isSelected());
    // Among the pages before the settings' (1300), whatever other areas list.
    const std::vector<ScreenAreas::PalettePage> pages = window->screens().palettePages();
    const auto titled = [&pages](const QString& title) {
        return std::ranges::find(pages, title, &ScreenAreas::PalettePage::title);
    };
    ASSERT_NE(titled(QStringLiteral("Abrir Leituras")), pages.end());
    EXPECT_EQ(titled(QStringLiteral("Abrir Leituras"))->destination, TaskFilter(readings));
    EXPECT_LT(titled(QStringLiteral("Abrir Leituras")), titled(QStringLiteral("Abrir Configurações")));
}

TEST_F(ScreenAreaRegistrationTest, ItsSearchTabIsListedAndOpensItsPageOnItsView)
{
    auto window = makeWindow([](ScreenAreas& areas, ScreenHost& host) {
        areas.add(std::make_unique<ReadingScreens>(host));
        // The last two values are a defaults key and what is stored under it: choosing the tab
        // must write "year" to "reading.plan".
        areas.addSearchSubpage(
            GlobalSearchSubpage({u"readingPlan", u"Plano do ano", u"book", TaskFilter::Kind::bible,
                                 u"reading.plan", u"year"}));
    });
    EXPECT_EQ(window->screens().searchSubpages().last().rawValue(), QStringLiteral("readingPlan"));
    QLineEdit* edit = window->toolbar()->searchField()->lineEdit();
    edit->setFocus();
    // Lower case against the title "Plano do ano", so the match may not depend on case.
    edit->insert(QStringLiteral("plano do ano"));
    ASSERT_TRUE(window->globalSearch()->isResultsPresented());
    // No arrow key comes first, so the tab must be the result that a plain Return opens.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::bible));
    EXPECT_EQ(Platform::UserDefaults::standard().stringValue(QStringLiteral("reading.plan")),
              QStringLiteral("year"));
}

TEST_F(ScreenAreaRegistrationTest, ItsSettingsSectionShowsInTheEntryItJoinsInItsPlace)
{
    // Declared before the window and so destroyed after it, which keeps the reference captured by
    // the section's factory valid.
    QPointer<QLabel> made;
    auto window = makeWindow([&made](ScreenAreas& areas, ScreenHost&) {
        // Between the local data and the sample data.
        areas.addSettingsSection({QStringLiteral("data"), 705, [&made] {
                                      made = new QLabel(QStringLiteral("Leituras guardadas"));
                                      return made.data();
                                  }});
    });
    window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::settings));
    QCoreApplication::processEvents();
    SettingsView* view = window->settingsScreens()->view();
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->sidebarRow(SettingsSection::legal), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Passes whether the section is not built yet or built and hidden. `isVisibleTo` asks about
    // hiding up to `view`, not whether the window is on screen.
    EXPECT_TRUE(!made || !made->isVisibleTo(view)) << "only in its own entry";

    QTest::mouseClick(view->sidebarRow(SettingsSection::data), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isVisibleTo(view));
    const QList<SettingsSectionProvider*> sections =
        window->settingsScreens()->sections().sectionsFor(SettingsSection::data);
    QList<int> places;
    for (const SettingsSectionProvider* section : sections)
        places << section->order();
    // The whole list is compared, so any further section that joins this entry has to be entered
    // here too.
    EXPECT_EQ(places,
              (QList<int>{SettingsSectionOrder::localData, 705, SettingsSectionOrder::sampleData,
                          SettingsSectionOrder::restoreDefaults}));
}

TEST_F(ScreenAreaRegistrationTest, ItsPalettePageIsListedInItsPlaceAndOpensItsPage)
{
    auto window = makeWindow([](ScreenAreas& areas, ScreenHost& host) {
        areas.add(std::make_unique<ReadingScreens>(host));
        // Between "Abrir Atividade" and the forum.
        areas.addPalettePage({QStringLiteral("Abrir Bíblia"), QStringLiteral("Leitura do dia"),
                              QStringLiteral("book"), TaskFilter(TaskFilter::Kind::bible), 850});
    });
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->commandPaletteAction()->trigger();
    ASSERT_NE(window->commandPaletteSheet(), nullptr);
    auto* palette = window->commandPaletteSheet()->findChild<CommandPaletteView*>();
    ASSERT_NE(palette, nullptr);
    QStringList titles;
    // Titles are read in row order, so an index in `titles` is also the index in `rows()` for the
    // click at the end.
    for (const QAbstractButton* row : palette->rows())
        titles.append(row->accessibleName());
    // The areas' pages in their places, with any another area adds among them.
    const QStringList known{"Abrir Inbox",      "Abrir Hoje",       "Abrir Próximas",
                            "Abrir Reuniões e Eventos", "Abrir Concluídas", "Abrir Projetos",
                            "Abrir Dashboard",  "Abrir Atividade",  "Abrir Bíblia",
                            "Abrir Fórum dos Pelmar", "Abrir Automação", "Abrir Apps conectados",
                            "Abrir Anotações",  "Abrir Configurações"};
    // Removing titles keeps the order of the rest: pages of other areas may stand in between,
    // while a missing, repeated or misplaced known title still fails.
    QStringList knownShown = titles;
    knownShown.removeIf([&known](const QString& title) { return !known.contains(title); });
    EXPECT_EQ(knownShown, known) << "the window's pages in their places";
    EXPECT_EQ(titles.size(), qsizetype(window->screens().palettePages().size()))
        << "no project yet";
    const qsizetype bible = titles.indexOf(QStringLiteral("Abrir Bíblia"));
    ASSERT_GT(bible, 0);
    // Looked up in the full list, not the filtered one: at 850, no other area's page may come
    // between these neighbours.
    EXPECT_EQ(titles[bible - 1], QStringLiteral("Abrir Atividade"));
    EXPECT_EQ(titles[bible + 1], QStringLiteral("Abrir Fórum dos Pelmar"));

    palette->rows()[bible]->click();
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::bible));
}
