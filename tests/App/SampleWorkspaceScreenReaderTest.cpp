// The main window on the sample workspace as a screen reader meets it: shown by another process
// on the test script's X server with Qt's own accessibility bridge, its tree read over the
// accessibility bus from the registry's desktop down, its controls activated over the bus.
#include "AccessibilityBus.h"
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "App/MainWindow/SidebarItems.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/ProcessServices.h"
#include "App/Widgets/MainWindow.h"
#include "AtSpiReader.h"
#include "ChildProcess.h"
#include "DesignSystem/Controls/AccessiblePopovers.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestStore.h"
#include "TestWait.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <unistd.h>

using TestSupport::AtSpiNode;
using TestSupport::AtSpiReader;
using TestSupport::AtSpiState;

namespace {

// A window as the test's process starts it: on a store of its own, with the services a test
// window has.
struct SampleWindow {
    MainWindow& open()
    {
        flags.isRunningForTests = true;
        return window.emplace(MainWindowServices{store.context(), navigator, services,
                                                 connectedServices, processServices, notifications,
                                                 languageModel, flags, &meeting});
    }

    TestSupport::TestStore store;
    ConnectedServices connectedServices{
        {Platform::UserDefaults::standard(), store.context().clock()}};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator{*defaults, [] {}};
    FakeMeetingSubmission meeting;
    AppRuntimeServices services;
    Platform::RecordingNotificationCenter notifications{store.context().clock()};
    Platform::UnavailableLanguageModel languageModel;
    ProcessServices processServices{true, languageModel};
    ProcessFlags flags;
    std::optional<MainWindow> window;
};

// The window over the sample workspace until the test ends the process, 1280 by 800 or as wide
// and high as the arguments say. Each line the test writes to its input is a key sequence
// ("Ctrl+Shift+N"), pressed where the keyboard is: in an open menu or popover, else in the
// focused control.
int showSampleWorkspace(const QStringList& arguments)
{
    DesignSystem::AccessiblePopovers::install();
    Platform::UserDefaults::useInMemoryStandardSuite();
    SampleWindow sample;
    if (DemoDataSeeding(sample.store.context()).seedDemoData().saveErrorMessage)
        return 3;
    MainWindow& window = sample.open();
    window.resize(arguments.value(0, QStringLiteral("1280")).toInt(),
                  arguments.value(1, QStringLiteral("800")).toInt());
    window.show();
    window.activateWindow();
    // Qt's own five seconds are too short for a loaded machine's window manager and X server.
    if (!QTest::qWaitForWindowActive(&window, TestSupport::patienceMs))
        return 4;
    QSocketNotifier keys(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&keys, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            keys.setEnabled(false);
            return;
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        if (QWidget* popup = QApplication::activePopupWidget())
            target = popup->focusWidget() ? popup->focusWidget() : popup;
        QTest::keySequence(target, QKeySequence(QString::fromStdString(line)));
    });
    return QApplication::exec();
}
ORV_WIDGETS_CHILD_ENTRY(sampleWorkspaceOnScreen, showSampleWorkspace);

// The child on the accessibility bus's session bus, ended with the test.
class ShownWindow {
public:
    explicit ShownWindow(const QString& sessionBusAddress, const QStringList& arguments = {})
    {
        m_process.setProcessEnvironment(
            TestSupport::AccessibilityBus::programEnvironment(sessionBusAddress));
        m_process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        TestSupport::startChild(m_process, QStringLiteral("sampleWorkspaceOnScreen"), arguments);
    }
    ~ShownWindow()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QString state() const
    {
        return isRunning() ? QStringLiteral("running")
                           : QStringLiteral("ended with %1").arg(m_process.exitCode());
    }
    void press(const QString& keys)
    {
        m_process.write((keys + QLatin1Char('\n')).toUtf8());
        m_process.waitForBytesWritten();
    }

private:
    QProcess m_process;
};

// A screen reader on the bus, with the window's process started on it.
class SampleWorkspaceScreenReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs the test script's X server";
        ASSERT_TRUE(accessibility.switchOnForAReader());
        shown.emplace(accessibility.sessionAddress(), windowSize());
        reader.emplace(accessibility.address());
        ASSERT_TRUE(reader->isConnected());
        // The window's frame: the application's first child with a sidebar row in it.
        const auto isToday = [&](const AtSpiNode& node) {
            return reader->name(node) == TaskFilter(TaskFilter::Kind::today).title() &&
                   reader->roleName(node) == QStringLiteral("push button");
        };
        ASSERT_TRUE(TestSupport::waitFor(
            [&] {
                for (const AtSpiNode& registered : reader->applications())
                    if (reader->find(registered, isToday)) {
                        application = registered;
                        return true;
                    }
                return false;
            },
            TestSupport::patienceMs))
            << "no sidebar on the bus; the window's process is " << shown->state().toStdString();
    }

    // Every node under `root` that `matches`, depth first.
    QList<AtSpiNode> all(const AtSpiNode& root,
                         const std::function<bool(const AtSpiNode&)>& matches)
    {
        QList<AtSpiNode> found;
        reader->find(root, [&](const AtSpiNode& node) {
            if (matches(node))
                found << node;
            return false;
        });
        return found;
    }

    // The window's width and height as arguments, none for the usual size.
    virtual QStringList windowSize() const { return {}; }

    // The application's windows, as the desktop lists them.
    QList<AtSpiNode> windows() { return reader->children(application); }

    TestSupport::AccessibilityBus accessibility;
    std::optional<ShownWindow> shown;
    std::optional<AtSpiReader> reader;
    AtSpiNode application;
};

const QStringList textRoles{QStringLiteral("text"), QStringLiteral("entry")};

} // namespace

// Every destination is a push button with its page's name, only the shown page's is selected,
// and pressing another over the bus opens that page.
TEST_F(SampleWorkspaceScreenReader, SidebarDestinationsArePushButtonsThatNavigate)
{
    const auto titleOf = [](const SidebarItem& item) {
        return item.title.isEmpty() ? item.filter->title() : item.title;
    };
    QHash<QString, AtSpiNode> rows;
    QStringList checkBoxes;
    for (const AtSpiNode& node : all(application, [&](const AtSpiNode& node) {
             return reader->hasState(node, AtSpiState::selectable);
         })) {
        if (reader->roleName(node) == QStringLiteral("push button"))
            rows.insert(reader->name(node), node);
        else if (reader->roleName(node) == QStringLiteral("check box"))
            checkBoxes << reader->name(node);
    }
    int destinations = 0;
    // The rows the areas place in a window of the same kind, made here.
    SampleWindow sample;
    for (const SidebarItem& item : SidebarItems::of(sample.open().screens().sidebarPlaces())) {
        if (item.kind != SidebarItem::Kind::destination)
            continue;
        const QString title = titleOf(item);
        SCOPED_TRACE(title.toStdString());
        ++destinations;
        EXPECT_FALSE(checkBoxes.contains(title)) << "a destination as a check box";
        ASSERT_TRUE(rows.contains(title)) << "not a push button on the bus";
        EXPECT_EQ(reader->hasState(rows[title], AtSpiState::selected),
                  *item.filter == TaskFilter(TaskFilter::Kind::today));
    }
    EXPECT_GT(destinations, 8);

    const AtSpiNode today = rows[TaskFilter(TaskFilter::Kind::today).title()];
    const AtSpiNode upcoming = rows[TaskFilter(TaskFilter::Kind::upcoming).title()];
    ASSERT_TRUE(reader->doAction(upcoming, QStringLiteral("Press")));
    EXPECT_TRUE(TestSupport::waitFor(
        [&] { return reader->hasState(upcoming, AtSpiState::selected); }, TestSupport::patienceMs))
        << "pressing the row did not open its page";
    EXPECT_FALSE(reader->hasState(today, AtSpiState::selected));
}

// Ctrl+Shift+N brings the capture popover into the tree with its field and buttons, and the
// field is the one focused object the bus reports; Novo item exposes its fields and buttons.
TEST_F(SampleWorkspaceScreenReader, PopoversJoinTheTreeWithTheFocusInTheirField)
{
    // A field on screen: a popover keeps the page it does not show in the tree too.
    const auto isField = [&](const AtSpiNode& node) {
        return textRoles.contains(reader->roleName(node)) &&
               reader->hasState(node, AtSpiState::showing);
    };
    const auto isButton = [&](const AtSpiNode& node) {
        return reader->roleName(node) == QStringLiteral("push button");
    };
    const QList<AtSpiNode> before = windows();
    // The window opened since the test began with a field in it.
    const auto popover = [&]() -> std::optional<AtSpiNode> {
        for (const AtSpiNode& window : windows())
            if (!before.contains(window) && reader->find(window, isField))
                return window;
        return std::nullopt;
    };

    shown->press(QStringLiteral("Ctrl+Shift+N"));
    std::optional<AtSpiNode> capture;
    ASSERT_TRUE(TestSupport::waitFor([&] { return (capture = popover()).has_value(); },
                                     TestSupport::patienceMs))
        << "the capture popover is not in the tree";
    const AtSpiNode field = *reader->find(*capture, isField);
    EXPECT_FALSE(reader->name(field).isEmpty()) << "the capture field has no name";
    EXPECT_FALSE(all(*capture, isButton).isEmpty()) << "the capture popover has no button";
    ASSERT_TRUE(TestSupport::waitFor([&] { return reader->hasState(field, AtSpiState::focused); },
                                     TestSupport::patienceMs))
        << "the capture field is not focused";
    // Qt reports a text edit's viewport focused with it; nothing else may be.
    const QList<AtSpiNode> insideTheField = all(field, [](const AtSpiNode&) { return true; });
    for (const AtSpiNode& window : windows())
        for (const AtSpiNode& node : all(window, [&](const AtSpiNode& node) {
                 return reader->hasState(node, AtSpiState::focused);
             }))
            EXPECT_TRUE(insideTheField.contains(node))
                << "the bus reports a " << reader->roleName(node).toStdString() << " \""
                << reader->name(node).toStdString() << "\" focused as well";

    shown->press(QStringLiteral("Esc"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return !windows().contains(*capture); },
                                     TestSupport::patienceMs))
        << "Escape left the capture popover in the tree";
    shown->press(QStringLiteral("Ctrl+N"));
    std::optional<AtSpiNode> newItem;
    ASSERT_TRUE(TestSupport::waitFor([&] { return (newItem = popover()).has_value(); },
                                     TestSupport::patienceMs))
        << "Novo item is not in the tree";
    QStringList buttonNames;
    for (const AtSpiNode& button : all(*newItem, isButton))
        buttonNames << reader->name(button);
    EXPECT_FALSE(buttonNames.isEmpty()) << "Novo item has no button";
    EXPECT_FALSE(buttonNames.contains(QString())) << "a button without a name";
    for (const AtSpiNode& entry : all(*newItem, isField))
        EXPECT_FALSE(reader->name(entry).isEmpty()) << "a field without a name";
}

namespace {

// The window at a size of its own, driven by the keyboard alone.
class KeyboardTaskFlow : public SampleWorkspaceScreenReader,
                         public ::testing::WithParamInterface<QSize> {
protected:
    QStringList windowSize() const override
    {
        return {QString::number(GetParam().width()), QString::number(GetParam().height())};
    }

    // The one object the bus reports focused that is not a plain container: what a screen
    // reader speaks after a key.
    std::optional<AtSpiNode> focused()
    {
        for (const AtSpiNode& window : windows()) {
            QList<AtSpiNode> found = all(window, [&](const AtSpiNode& node) {
                return reader->hasState(node, AtSpiState::focused);
            });
            // A list reports itself focused with its current row: the row is what is heard.
            if (!found.isEmpty())
                return found.last();
        }
        return std::nullopt;
    }
    QString heard()
    {
        const std::optional<AtSpiNode> node = focused();
        if (!node)
            return QStringLiteral("(nothing)");
        return reader->roleName(*node) + QStringLiteral(": ") + reader->name(*node) +
               QStringLiteral(" | ") + reader->description(*node);
    }
    // Presses `keys` and waits until what is heard matches.
    testing::AssertionResult pressUntilHeard(const QString& keys,
                                             const std::function<bool(const QString&)>& matches)
    {
        shown->press(keys);
        if (TestSupport::waitFor([&] { return matches(heard()); }, TestSupport::patienceMs))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "after " << keys.toStdString() << " the reader hears \"" << heard().toStdString()
               << "\"";
    }
};

} // namespace

// From Today's list a keyboard user completes a task on its row and reopens it there, opens it,
// walks the detail's status menu with the arrows, changes its priority there and completes it from
// the detail; each key leaves the reader on an object that says where the user is and what changed,
// and a task that leaves the list leaves the keyboard on the next row.
TEST_P(KeyboardTaskFlow, ATaskIsCompletedReopenedAndReprioritisedByKeyboardAlone)
{
    const auto rowTitles = [&] {
        QStringList titles;
        for (const AtSpiNode& window : windows())
            for (const AtSpiNode& item : all(window, [&](const AtSpiNode& node) {
                     return reader->roleName(node) == QStringLiteral("list item") &&
                            reader->hasState(node, AtSpiState::showing);
                 }))
                titles << reader->name(item);
        return titles;
    };
    // Tab (or Shift+Tab) until the reader hears what `matches`.
    const auto tabTo = [&](const QString& keys,
                           const std::function<bool(const QString&)>& matches) {
        for (int press = 0; press < 60 && shown->isRunning() && !matches(heard()); ++press) {
            const std::optional<AtSpiNode> before = focused();
            shown->press(keys);
            // The next key only once this one has moved the focus: on a slow bus a key pressed
            // before the last one is heard would step over the object looked for.
            TestSupport::waitFor([&] { return focused() != before; }, 5000);
        }
        return matches(heard());
    };
    const auto isRow = [](const QString& now) {
        return now.startsWith(QStringLiteral("list item: "));
    };

    ASSERT_TRUE(tabTo(QStringLiteral("Tab"), isRow))
        << heard().toStdString() << "; the window's process is " << shown->state().toStdString();
    const QString title = heard().section(QStringLiteral(" | "), 0, 0).mid(11);
    ASSERT_TRUE(heard().contains(QStringLiteral("A fazer"))) << heard().toStdString();

    // Space is the row's status circle: the row says the task is done, and open again.
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Space"), [&](const QString& now) {
        return now.startsWith(QStringLiteral("list item: ") + title) &&
               now.contains(QStringLiteral("Concluído"));
    }));
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Space"), [&](const QString& now) {
        return now.startsWith(QStringLiteral("list item: ") + title) &&
               now.contains(QStringLiteral("A fazer"));
    }));

    // Return opens it with the keyboard on the detail's status menu.
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Return"), [](const QString& now) {
        return now.startsWith(QStringLiteral("push button: Alterar estado"));
    }));
    // The menu opens on the current status; the arrows walk it, each item heard.
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Space"), [](const QString& now) {
        return now.contains(QStringLiteral(": A fazer"));
    }));
    for (const char* status : {"Em progresso", "Bloqueado", "Concluído"})
        ASSERT_TRUE(pressUntilHeard(QStringLiteral("Down"), [&](const QString& now) {
            return now.contains(QStringLiteral(": ") + QString::fromUtf8(status));
        }));
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Up"), [](const QString& now) {
        return now.contains(QStringLiteral(": Bloqueado"));
    }));
    // Return chooses it: the menu closes on the status button.
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Return"), [](const QString& now) {
        return now.startsWith(QStringLiteral("push button: Alterar estado"));
    }));
    // Escape leaves the menu without choosing; it opened on the new status.
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Space"), [](const QString& now) {
        return now.contains(QStringLiteral(": Bloqueado"));
    }));
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Escape"), [](const QString& now) {
        return now.startsWith(QStringLiteral("push button: Alterar estado"));
    }));

    // Tab goes on down the detail to the priority, whose menu the arrows and Return set.
    ASSERT_TRUE(tabTo(QStringLiteral("Tab"), [](const QString& now) {
        return now.contains(QStringLiteral(": Prioridade"));
    })) << heard().toStdString();
    const qsizetype windowsBefore = windows().size();
    shown->press(QStringLiteral("Space"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return windows().size() > windowsBefore; },
                                     TestSupport::patienceMs))
        << "Space did not open the priority menu";
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Down"), [](const QString& now) {
        return now.startsWith(QStringLiteral("menu item: "));
    }));
    const QString chosen =
        heard().section(QStringLiteral(": "), 1).section(QStringLiteral(" | "), 0, 0);
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Return"),
                                [&](const QString& now) {
                                    return now.contains(QStringLiteral(": Prioridade")) &&
                                           now.endsWith(chosen);
                                }))
        << "the priority button does not say " << chosen.toStdString();

    // Done from the detail, the task leaves Today and the keyboard lands on the next row.
    ASSERT_TRUE(tabTo(QStringLiteral("Shift+Tab"), [](const QString& now) {
        return now.startsWith(QStringLiteral("push button: Alterar estado"));
    })) << heard().toStdString();
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Space"), [](const QString& now) {
        return now.contains(QStringLiteral(": Bloqueado"));
    }));
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Down"), [](const QString& now) {
        return now.contains(QStringLiteral(": Concluído"));
    }));
    ASSERT_TRUE(pressUntilHeard(QStringLiteral("Return"), [&](const QString& now) {
        return isRow(now) && !now.startsWith(QStringLiteral("list item: ") + title);
    }));
    EXPECT_FALSE(rowTitles().contains(title));
}

INSTANTIATE_TEST_SUITE_P(Widths, KeyboardTaskFlow,
                         ::testing::Values(QSize(1024, 768), QSize(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.width()); });
