// A folder of thousands of notes shown on the notes screen while other programs change a few of
// them (an edit, a rename, a deletion, a new note) and the user saves one: the list takes those
// rows alone, and shows what a list made afresh over the folder shows, row for row.
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Widgets/NoteListModel.h"
#include "Notes/Widgets/NotesListColumn.h"
#include "Notes/Widgets/NotesView.h"
#include "NotesFixture.h"
#include "TestWait.h"
#include "WindowWait.h"

#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>

using namespace NotesTesting;

namespace {

constexpr int noteCount = 2'400;
constexpr qint64 firstDate = 1'700'000'000;

QString notePath(int i)
{
    return i % 5 == 0 ? QStringLiteral("Projetos/Nota %1.md").arg(i)
                      : QStringLiteral("Nota %1.md").arg(i);
}

// Three notes to a date, so that the order by id counts too; every seventh has the marker.
QByteArray noteText(int i)
{
    QByteArray text = i % 4 == 0 ? "---\ntags: [gerada]\n---\n" : "";
    text += "# Nota " + QByteArray::number(i) + "\n\n";
    for (int line = 0; line < 3 + i % 6; ++line)
        text += "linha " + QByteArray::number(line) + (i % 3 == 0 ? "\r\n" : "\n");
    if (i % 7 == 0)
        text += "com marcador\n";
    return text;
}

qint64 dateOf(int i)
{
    return firstDate + i / 3;
}

// What a row shows, through the list's roles.
struct ShownRow {
    QString title;
    QString preview;
    QString folder;
    bool selected = false;
    bool enabled = false;
    bool operator==(const ShownRow&) const = default;
};

void PrintTo(const ShownRow& row, std::ostream* out)
{
    *out << row.title.toStdString() << " | " << row.folder.toStdString()
         << (row.selected ? " | aberta" : "") << (row.enabled ? "" : " | inativa");
}

QList<ShownRow> shownRows(const QAbstractItemModel& model)
{
    QList<ShownRow> rows;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i, 0);
        rows.append({index.data(Qt::DisplayRole).toString(),
                     index.data(NoteListModel::PreviewRole).toString(),
                     index.data(NoteListModel::FolderRole).toString(),
                     index.data(NoteListModel::SelectedRole).toBool(),
                     model.flags(index).testFlag(Qt::ItemIsEnabled)});
    }
    return rows;
}

struct ListFilter {
    const char* name;
    QString search;
    bool projectsOnly = false;
};

class NoteListUpdateTest : public ::testing::TestWithParam<ListFilter> {
protected:
    void SetUp() override
    {
        for (int i = 0; i < noteCount; ++i)
            writeNote(world.root, notePath(i), noteText(i), dateOf(i));
        world.connected({world.root, world.folder(QStringLiteral("Projetos"))});
        ASSERT_EQ(world.service->notes().size(), noteCount);
    }

    // The screen over `service`, with `filter` and the note `openID` open.
    struct Screen {
        NotesEditorSession editor;
        NotesPageModel page;
        NotesView view;
        Screen(NotesService& service, TestSupport::ManualTimers& timers, const ListFilter& filter,
               const QString& openID)
            : editor(std::nullopt, timers), page(service, editor), view(page, [] {})
        {
            view.resize(1100, 700);
            view.show();
            EXPECT_TRUE(TestSupport::waitForExposed(&view));
            if (filter.projectsOnly)
                page.setFolderFilter(QFileInfo(openID).absolutePath());
            page.setSearch(filter.search);
            for (const NoteSnapshot& note : service.notes())
                if (note.id == openID)
                    page.requestOpen(note);
            EXPECT_TRUE(page.showsEditor());
        }
        ~Screen() { editor.closeDiscardingDraft(std::nullopt); }
        const QAbstractItemModel& list() const { return view.list()->listModel(); }
    };

    // The rows a screen made afresh, over a service that lists the folder for the first time,
    // shows with the same filter and the same note open.
    QList<ShownRow> rowsMadeAfresh(const ListFilter& filter, const QString& openID)
    {
        MarkdownNotesProvider provider{{true, *world.defaults, world.clock, &world.chooser, {}}};
        NotesService service({provider, *world.defaults, false, world.clock, world.timers});
        finish(service.checkAccess());
        EXPECT_EQ(service.notes().size(), world.service->notes().size());
        Screen fresh(service, world.timers, filter, openID);
        return shownRows(fresh.list());
    }

    NotesWorld world;
};

TEST_P(NoteListUpdateTest, ChangesMadeOutsideAndASaveTakeTheirRowsAloneAndMatchAFreshList)
{
    const ListFilter filter = GetParam();
    const QString openID = world.folder(notePath(2'395));
    Screen screen(*world.service, world.timers, filter, openID);
    const QAbstractItemModel& list = screen.list();
    ASSERT_GT(list.rowCount(), 0);
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);

    // Another editor: one note gets the marker and the newest date, one loses it in place.
    writeNote(world.root, notePath(10), noteText(10) + "agora com marcador\n", firstDate + 5'000);
    writeNote(world.root, notePath(1'400), "# Nota 1400 reescrita\n\nsem o que tinha\n",
              dateOf(1'400));
    // A sync tool renames one, deletes one and brings a new one, dated among the others.
    ASSERT_TRUE(QFile::rename(world.folder(notePath(501)),
                              world.folder(QStringLiteral("Projetos/Renomeada.md"))));
    ASSERT_TRUE(QFile::remove(world.folder(notePath(1'500))));
    writeNote(world.root, QStringLiteral("Projetos/Nova.md"), "# Nova\n\ncom marcador\n",
              dateOf(1'200));
    finish(world.service->refresh());

    EXPECT_EQ(resets.count(), 0);
    EXPECT_GT(inserted.count() + removed.count(), 0);
    EXPECT_EQ(shownRows(list), rowsMadeAfresh(filter, openID));

    // The user saves the open note, the rows refusing clicks meanwhile; the poll after reads
    // it back.
    screen.editor.typeBody(screen.editor.body() + QStringLiteral("\nmais um marcador"));
    const QFuture<void> saving = screen.editor.save(*world.service, false);
    EXPECT_FALSE(list.flags(list.index(0, 0)).testFlag(Qt::ItemIsEnabled));
    finish(saving);
    ASSERT_EQ(screen.editor.errorMessage(), std::nullopt);
    finish(world.service->refresh());

    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(shownRows(list), rowsMadeAfresh(filter, openID));
}

// The search's index is made on a worker when the screen shows; a search typed at once, and a
// change made outside while the index is made, still give the list a fresh screen shows.
TEST_P(NoteListUpdateTest, ASearchTypedAsTheScreenOpensMatchesAFreshList)
{
    const ListFilter filter{"", QStringLiteral("Marcador"), GetParam().projectsOnly};
    const QString openID = world.folder(notePath(2'395));
    for (const bool changedOutside : {false, true}) {
        SCOPED_TRACE(changedOutside ? "a note changed outside meanwhile" : "typed at once");
        NotesEditorSession editor(std::nullopt, world.timers);
        NotesPageModel page(*world.service, editor);
        NotesView view(page, [] {});
        view.resize(1100, 700);
        view.show();
        if (changedOutside) {
            writeNote(world.root, notePath(20), noteText(20) + "marcador novo\n",
                      firstDate + 6'000);
            finish(world.service->refresh());
        }
        if (filter.projectsOnly)
            page.setFolderFilter(QFileInfo(openID).absolutePath());
        page.setSearch(filter.search);
        for (const NoteSnapshot& note : world.service->notes())
            if (note.id == openID)
                page.requestOpen(note);
        ASSERT_TRUE(TestSupport::waitForExposed(&view));
        const QList<ShownRow> rows = shownRows(view.list()->listModel());
        EXPECT_GT(rows.size(), 0);
        EXPECT_EQ(rows, rowsMadeAfresh(filter, openID));
        editor.closeDiscardingDraft(std::nullopt);
    }
}

// Leaving the screen lets go of its rows and of the search's index; coming back makes both
// again over the notes as they are then, the list scrolled and current as it was, and a search
// finds what it finds on a fresh screen.
TEST_P(NoteListUpdateTest, LeavingTheScreenLetsGoOfItsRowsAndIndexAndComingBackShowsEveryNote)
{
    const ListFilter filter = GetParam();
    const QString openID = world.folder(notePath(2'395));
    Screen screen(*world.service, world.timers, filter, openID);
    const NoteListModel& list = screen.view.list()->listModel();
    QListView& listView = *screen.view.list()->listView();
    ASSERT_TRUE(TestSupport::waitFor([&] { return screen.page.holdsSearchIndex(); }));
    ASSERT_GT(list.rowCount(), 40);
    listView.setCurrentIndex(list.index(40));
    const QString currentID = list.row(40)->note.id;
    listView.doItemsLayout();
    QScrollBar& scroll = *listView.verticalScrollBar();
    scroll.setValue(scroll.maximum() / 2);
    const int scrolled = scroll.value();
    ASSERT_GT(scrolled, 0);

    screen.view.hide();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(screen.page.holdsSearchIndex());
    // Away, another editor moves one note first and a sync tool deletes one.
    writeNote(world.root, notePath(10), noteText(10) + "agora com marcador\n", firstDate + 5'000);
    ASSERT_TRUE(QFile::remove(world.folder(notePath(1'500))));
    finish(world.service->refresh());
    EXPECT_EQ(list.rowCount(), 0);

    screen.view.show();
    ASSERT_TRUE(TestSupport::waitForExposed(&screen.view));
    EXPECT_EQ(shownRows(list), rowsMadeAfresh(filter, openID));
    ASSERT_TRUE(listView.currentIndex().isValid());
    EXPECT_EQ(list.row(listView.currentIndex().row())->note.id, currentID);
    EXPECT_EQ(scroll.value(), scrolled);
    ASSERT_TRUE(TestSupport::waitFor([&] { return screen.page.holdsSearchIndex(); }));
    const ListFilter searched{"", QStringLiteral("Marcador"), filter.projectsOnly};
    screen.page.setSearch(searched.search);
    EXPECT_GT(list.rowCount(), 0);
    EXPECT_EQ(shownRows(list), rowsMadeAfresh(searched, openID));
}

INSTANTIATE_TEST_SUITE_P(Filters, NoteListUpdateTest,
                         ::testing::Values(ListFilter{"EveryNote", QString()},
                                           ListFilter{"Searched", QStringLiteral("MARCADOR")},
                                           ListFilter{"OneFolder", QString(), true}),
                         [](const ::testing::TestParamInfo<ListFilter>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
