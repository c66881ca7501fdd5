// Anotações with a screen reader's bridge switched on: the notes screen runs in a process of its
// own, on the test script's X server, with the desktop's accessibility bus on a private session
// bus and a reader listening, so that accessibility is on as a screen reader's user has it.
#include "AccessibilityBus.h"
#include "ChildProcess.h"
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Widgets/NoteEditorPane.h"
#include "Notes/Widgets/NotesListColumn.h"
#include "Notes/Widgets/NotesView.h"
#include "NotesFixture.h"
#include "WindowWait.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <cstdio>

using namespace NotesTesting;

namespace {

void settle()
{
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// While it lives, what a reader asks takes the bridge's place in this process: each time the list
// says its rows changed, every row it holds then is read again, its name and its state, as a
// reader keeps its copy of the list up to date.
class RowReader {
public:
    RowReader() : m_bridge(QAccessible::installUpdateHandler(read)) {}
    ~RowReader() { QAccessible::installUpdateHandler(m_bridge); }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

private:
    static void read(QAccessibleEvent* event)
    {
        if (event->type() != QAccessible::TableModelChanged)
            return;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(event->object());
        for (int i = 0; list && i < list->childCount(); ++i)
            if (QAccessibleInterface* row = list->child(i)) {
                (void)row->text(QAccessible::Name);
                (void)row->state();
            }
    }

    QAccessible::UpdateHandler m_bridge;
};

// Thirty notes, one in three about "feijoada": a note is opened with a click on its row, then
// "feijoada" is typed in the search, which takes that row and most of its neighbours away. What
// the list shows after each step, as "rows open rows".
int searchAwayTheOpenNote(const QStringList&)
{
    // Qt's bridge turns accessibility on once it has found the enabled bus.
    if (!TestSupport::waitFor([] { return QAccessible::isActive(); })) {
        std::printf("accessibility off");
        return 1;
    }
    NotesWorld world;
    writeNotesOneInThreeAboutFeijoada(world.root, 1'700'000'000);
    world.connected({world.root});
    NotesEditorSession editor{std::nullopt, world.timers};
    NotesPageModel page(*world.service, editor);
    NotesView view(page, [] {});
    view.resize(1024, 760);
    view.show();
    if (!TestSupport::waitForExposed(&view))
        return 2;
    view.activateWindow();
    if (!QTest::qWaitForWindowActive(&view))
        return 4;
    settle();
    QListView* list = view.list()->listView();
    QByteArray answer = QByteArray::number(list->model()->rowCount());
    // The fifth row, "Nota 25", newest first: not about feijoada, nor are the rows around it.
    const QRect row = list->visualRect(list->model()->index(4, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    settle();
    answer += ' ' + view.editorPane()->titleField()->text().toUtf8();
    QLineEdit* search = view.list()->searchField();
    const RowReader reader;
    QTest::keyClicks(search, QStringLiteral("feijoada"));
    // The bridge hands each key to the reader first, and to the field once it answers.
    if (!TestSupport::waitFor([&] { return search->text() == QStringLiteral("feijoada"); }))
        return 3;
    settle();
    answer += ' ' + QByteArray::number(list->model()->rowCount());
    std::printf("%s", answer.constData());
    return 0;
}
ORV_WIDGETS_CHILD_ENTRY(searchAwayTheOpenNote, searchAwayTheOpenNote);

} // namespace

// A search that takes the open note's row out of the list, while a screen reader's bridge is
// asking about the rows the list's selection leaves: the app lives on and shows the matches.
TEST(NotesScreenReader, ASearchThatTakesTheOpenNoteAwayKeepsTheAppAlive)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs the test script's X server";
    TestSupport::AccessibilityBus accessibility;
    ASSERT_TRUE(accessibility.switchOnForAReader());
    // A reader listens to what the list's rows become, as Orca does; Qt's bridge tells only
    // what someone listens to.
    QDBusConnection reader =
        QDBusConnection::connectToBus(accessibility.address(), QStringLiteral("notes-reader"));
    ASSERT_TRUE(reader.isConnected());
    for (const QString& event : {QStringLiteral("object:"), QStringLiteral("focus:")}) {
        QDBusMessage listen = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        listen << event;
        const QDBusMessage answer = reader.call(listen);
        ASSERT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    }
    QProcess child;
    QProcessEnvironment environment =
        TestSupport::AccessibilityBus::programEnvironment(accessibility.sessionAddress());
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    TestSupport::startChild(child, QStringLiteral("searchAwayTheOpenNote"), {});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.readAllStandardOutput(), QByteArray("30 Nota 25 10"));
    EXPECT_EQ(child.exitCode(), 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("notes-reader"));
}
