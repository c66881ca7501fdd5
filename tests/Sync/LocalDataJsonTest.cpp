/*
 * Builds JSON documents as text or as values, passes them through encodeJSON and decodeJSON, and
 * compares the result with exact bytes, fields or messages. The helpers splice small fragments
 * into one minimal valid document, so a test can spoil a single place and leave the rest readable.
 * The rich document goes the other way: it is filled from a store and must encode to the text in
 * richDocumentJson, which must in turn decode and encode back unchanged. All the helper texts
 * share one instant, so a decoded date can be compared directly with encodedInstant.
 */
#include "Sync/LocalDataJson.h"
#include "Platform/Core/Result.h"
#include "RichDocumentJson.h"
#include "RichStore.h"
#include "Sync/LocalDataExport.h"
#include "SyncTestTimes.h"

#include <gtest/gtest.h>

using namespace LocalDataTransfer;

namespace {

// The same instant as the 2026-09-30T11:15:02Z written in the helper texts. It has no
// milliseconds, so a decoded date can equal it exactly.
const QDateTime encodedInstant = QDateTime(QDate(2026, 9, 30), QTime(11, 15, 2), Qt::UTC);

// Tasks replaces the whole list, brackets included, while extra lands right after the
// checklistItems list and so must begin with its own comma, as in ,"repositories":null. Both go in
// through one arg call, which fills the two places in a single pass and leaves any %1 or %2 inside
// the inserted text alone. The text has no spaces around colons, and the replace calls in the
// tests rely on that spelling.
QString minimalDocument(const QString& tasks = QStringLiteral("[]"),
                        const QString& extra = QString())
{
    return QStringLiteral(R"({"version":7,"exportedAt":"2026-09-30T11:15:02Z","projects":[],)"
                          R"("tasks":%1,"checklistItems":[]%2})")
        .arg(tasks, extra);
}

// A task that decodes as it stands, with no dueAt. Extra members follow updatedAt and need a
// leading comma, for example ,"mood":"x".
QString taskObject(const QString& members = QString())
{
    return QStringLiteral(R"({"title":"T","detail":"","priorityRawValue":"Media",)"
                          R"("statusRawValue":"Inbox","originalEstimateSeconds":0,)"
                          R"("actualSeconds":0,"tagsText":"","createdAt":"2026-09-30T11:15:02Z",)"
                          R"("updatedAt":"2026-09-30T11:15:02Z"%1})")
        .arg(members);
}

// Sets fixed dates and a fixed stableID so that nothing in the encoded task depends on when the
// test runs.
TaskSnapshot taskTitled(const QString& title)
{
    TaskSnapshot t;
    t.stableID = QStringLiteral("T-1");
    t.title = title;
    t.priorityRawValue = QStringLiteral("Media");
    t.statusRawValue = QStringLiteral("Inbox");
    t.createdAt = encodedInstant;
    t.updatedAt = encodedInstant;
    return t;
}

// A failed encoding is recorded as a test failure and gives an empty string, so the caller carries
// on and its own text checks fail too.
QString encoded(const LocalDataDocument& document)
{
    auto text = encodeJSON(document);
    EXPECT_TRUE(text.ok());
    return text.ok() ? QString::fromUtf8(text.value()) : QString();
}

// The rich store's records, a routine and an answered occurrence, and texts that take every
// path of the string writer: quotes, backslash, "/", control characters, DEL, accents after and
// before ASCII, a character beyond the basic plane, lone surrogates and runs longer than the
// writer's blocks of characters.
LocalDataDocument richDocument()
{
    TestSupport::TestStore store;
    SyncTestSupport::fillRichStore(store, recordsCreated);
    auto records = LocalDataRecords::fetch(store.context());
    EXPECT_TRUE(records.ok());
    // A fixed routine id, for the document's bytes.
    const auto [walk, answered] = SyncTestSupport::answeredRoutine(
        recordsCreated, QStringLiteral("9A5E2C1B-0000-4000-8000-00000000000A"));
    LocalDataDocument document = makeDocument(records.value(), QList<Routine>{walk},
                                              RoutineResponseArchive{{answered}}, recordsCreated);
    // Index 1 needs the rich store to give at least two tasks. The changes are made to the
    // document after the fetch, so the store's own task keeps its texts.
    TaskSnapshot& plain = document.tasks[1];
    // The lone surrogates are added as separate QChar values because a string literal cannot hold
    // half a pair: 0xD800 is a high half followed by a plain letter, and 0xDC00 is a low half that
    // ends the string. QChar(1) and 0x1f lie at the two ends of the non-zero control characters.
    plain.title = QStringLiteral("Aspas \"x\", barra \\ e / tab\t") + QChar(1) + QChar(0x1f) +
                  QChar(0x7f) + QStringLiteral(" fim 😀 ") + QChar(0xD800) + QStringLiteral("a") +
                  QChar(0xDC00);
    // Here 26 plain characters come before the "/", so the character to escape turns up well
    // inside a long run and not at its start. The text ends in a high surrogate with nothing after
    // it, the case where a writer looking for the second half would run out of input.
    plain.detail = QStringLiteral("0123456789abcdef0123456789/bcdef0123456789abcdef\n"
                                  "çaaaaaaaaaaaaaaaaaaaaaaaaa\"ó") +
                   QChar(0xD83D);
    plain.tagsText = QStringLiteral("ãbc, z");
    return document;
}

} // namespace

// Any change in key order, spacing, escaping or date form fails here, even one that leaves the
// JSON equivalent.
TEST(LocalDataJsonTest, theRichDocumentIsWrittenByteForByteAsExportsAlwaysWereWritten)
{
    auto text = encodeJSON(richDocument());
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value().toStdString(), std::string(richDocumentJson));
}

// Starting from the text catches a decoder that drops or alters a member, since the second
// encoding would then differ from the first.
TEST(LocalDataJsonTest, theShippedDocumentReadsAndIsWrittenBackByteForByte)
{
    auto document = decodeJSON(QString::fromUtf8(richDocumentJson));
    ASSERT_TRUE(document.ok()) << document.error().message.toStdString();
    auto text = encodeJSON(document.value());
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value().toStdString(), std::string(richDocumentJson));
}

TEST(LocalDataJsonTest, aMemberThatDoesNotFitIsNamedByItsPlaceInPortuguese)
{
    const QString highlightWithoutColor =
        R"(,"bibleVerseHighlights":[{"referenceID":"GEN.1.1","updatedAt":"2026-09-30T11:15:02Z"}])";
    // Each text has one intended misfit, and the expected message gives its path from the top
    // level. In the first case a good task comes before the bad one, so the index must be counted:
    // tasks[1], not tasks[0]. The project with a text for isPinned has few other members, yet the
    // message must still be about isPinned. The replace calls work on temporaries, whose text is
    // copied into the field before they end.
    struct Case {
        const char* name;
        QString text;
        QString message;
    } cases[] = {
        {"a title as a number",
         minimalDocument(QStringLiteral("[%1,%2]").arg(
             taskObject(), taskObject().replace(QStringLiteral(R"("title":"T")"),
                                                QStringLiteral(R"("title":5)")))),
         QStringLiteral(R"(Em "tasks[1].title": esperava um texto, encontrou um número)")},
        {"a flag as a text",
         minimalDocument().replace(QStringLiteral(R"("projects":[])"),
                                   QStringLiteral(R"("projects":[{"colorName":"blue",)"
                                                  R"("createdAt":"2026-09-30T11:15:02Z",)"
                                                  R"("detail":"","isPinned":"sim"}])")),
         QStringLiteral(R"(Em "projects[0].isPinned": esperava um booleano, encontrou um texto)")},
        {"a required member left out", minimalDocument(QStringLiteral("[]"), highlightWithoutColor),
         QStringLiteral(
             R"(Em "bibleVerseHighlights[0].colorRawValue": falta este campo obrigatório)")},
        {"a list as an object", minimalDocument(QStringLiteral("{}")),
         QStringLiteral(R"(Em "tasks": esperava uma lista, encontrou um objeto)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = decodeJSON(c.text);
        // Error() is read after this check because a document that decoded has no error to give.
        // The assertion ends the whole test, so later cases do not run after a failure here.
        ASSERT_FALSE(document.ok());
        EXPECT_EQ(document.error().message.toStdString(), c.message.toStdString());
    }
}

TEST(LocalDataJsonTest, aDocumentWithOnlyTheRequiredMembersReadsWithTheOthersAbsent)
{
    // An explicit null for repositories must read the same as the other three lists, which are
    // left out altogether.
    auto document = decodeJSON(minimalDocument(QStringLiteral("[]"), R"(,"repositories":null)"));
    ASSERT_TRUE(document.ok()) << document.error().message.toStdString();
    EXPECT_EQ(document->version, 7);
    EXPECT_EQ(document->exportedAt, encodedInstant);
    // Absent is distinct from empty: a list present as [] would convert to true here.
    EXPECT_FALSE(document->repositories);
    EXPECT_FALSE(document->tags);
    EXPECT_FALSE(document->bibleStudyNotes);
    EXPECT_FALSE(document->bibleVerseHighlights);
}

TEST(LocalDataJsonTest, anyVersionNumberAndUnknownKeysAtAnyDepthRead)
{
    for (int version : {1, 99}) {
        SCOPED_TRACE(version);
        // One unknown key sits inside a task and the other, holding an object, at the top level,
        // so skipping has to work at both depths and over nested values.
        QString text = minimalDocument(QStringLiteral("[%1]").arg(taskObject(R"(,"mood":"x")")),
                                       R"(,"future":{"a":1})");
        // If this pattern stopped matching the helper's text, the version would stay 7 and the
        // comparison below would fail for both numbers.
        text.replace(QStringLiteral("\"version\":7"),
                     QStringLiteral("\"version\":%1").arg(version));
        auto document = decodeJSON(text);
        ASSERT_TRUE(document.ok()) << document.error().message.toStdString();
        EXPECT_EQ(document->version, version);
        ASSERT_EQ(document->tasks.size(), 1);
        EXPECT_FALSE(document->tasks[0].dueAt);
    }
}

// One misfit anywhere gives an error in place of a document, never a partly filled one.
TEST(LocalDataJsonTest, unreadableDocumentsAreRefusedWhole)
{
    const QString checklistWithoutTaskTitle =
        R"([{"title":"a","isCompleted":false,"sortOrder":0,"createdAt":"2026-09-30T11:15:02Z",)"
        R"("updatedAt":"2026-09-30T11:15:02Z"}])";
    const QString noteWithBadID =
        R"(,"bibleStudyNotes":[{"id":"not-a-uuid","referenceIDs":["GEN.1.1"],"body":"",)"
        R"("highlightRawValue":"none","createdAt":"2026-09-30T11:15:02Z",)"
        R"("updatedAt":"2026-09-30T11:15:02Z"}])";
    // Most texts are the minimal document with one replacement. A pattern that no longer matched
    // would leave a readable document, and the case would fail instead of passing unnoticed. The
    // pattern for the date as a number includes the quotes, so a bare number is left behind.
    struct Case {
        const char* name;
        QString text;
    } cases[] = {
        {"empty text", QString()},
        {"content after the object", minimalDocument() + QStringLiteral(" x")},
        {"top level not an object", QStringLiteral("[]")},
        {"no checklistItems",
         QStringLiteral(R"({"version":7,"exportedAt":"2026-09-30T11:15:02Z","projects":[],)"
                        R"("tasks":[]})")},
        {"version as text", minimalDocument().replace(QStringLiteral("\"version\":7"),
                                                      QStringLiteral("\"version\":\"7\""))},
        {"required title null",
         minimalDocument(QStringLiteral("[%1]").arg(taskObject().replace(
             QStringLiteral("\"title\":\"T\""), QStringLiteral("\"title\":null"))))},
        {"date without a time", minimalDocument().replace(QStringLiteral("2026-09-30T11:15:02Z"),
                                                          QStringLiteral("2026-09-30"))},
        {"date as a number", minimalDocument().replace(QStringLiteral("\"2026-09-30T11:15:02Z\""),
                                                       QStringLiteral("780000000"))},
        {"checklist item without taskTitle",
         minimalDocument().replace(QStringLiteral("\"checklistItems\":[]"),
                                   QStringLiteral("\"checklistItems\":") +
                                       checklistWithoutTaskTitle)},
        {"note id not a UUID", minimalDocument(QStringLiteral("[]"), noteWithBadID)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = decodeJSON(c.text);
        ASSERT_FALSE(document.ok());
        EXPECT_FALSE(document.error().message.isEmpty());
    }
}

TEST(LocalDataJsonTest, theWriterSortsKeysEscapesTheSolidusAndLeavesOutAbsentFields)
{
    LocalDataDocument document;
    // With 750 ms added, rounding would give 11:15:03. The expected 11:15:02 shows that the
    // fraction is cut off.
    document.exportedAt = encodedInstant.addMSecs(750);
    document.tasks.append(taskTitled(QStringLiteral("a/b çé")));
    // Makes the tags list present but empty, while repositories stays absent. The first must be
    // written as an empty list and the second not at all.
    document.tags.emplace();
    const QString text = encoded(document);

    EXPECT_TRUE(text.contains(QStringLiteral(R"("title" : "a\/b çé")"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(R"("exportedAt" : "2026-09-30T11:15:02Z")")));
    // An empty list still spans lines: a blank line, then the closing bracket at the indentation
    // of its key.
    EXPECT_TRUE(text.contains(QStringLiteral("\"tags\" : [\n\n  ]")));
    EXPECT_FALSE(text.contains(QStringLiteral("dueAt")));
    EXPECT_FALSE(text.contains(QStringLiteral("null")));
    EXPECT_FALSE(text.contains(QStringLiteral("repositories")));
    // Key order is checked at two levels, first among the document's own members and then inside
    // the task.
    EXPECT_LT(text.indexOf(QStringLiteral("\"checklistItems\"")),
              text.indexOf(QStringLiteral("\"exportedAt\"")));
    EXPECT_LT(text.indexOf(QStringLiteral("\"actualSeconds\"")),
              text.indexOf(QStringLiteral("\"createdAt\"")));
    EXPECT_FALSE(text.startsWith(QChar(0xFEFF)));

    auto back = decodeJSON(text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->tasks[0].title, QStringLiteral("a/b çé"));
    EXPECT_EQ(back->exportedAt, encodedInstant) << "the fraction of a second is dropped";
    // The fraction is lost in the first encoding, so from then on the text is stable through any
    // number of round trips.
    EXPECT_EQ(encoded(back.value()), text);
}

TEST(LocalDataJsonTest, aZoneOffsetReadsAsTheSameInstantAndIsWrittenBackInUtc)
{
    // 14:15:02 at +03:00 is 11:15:02 in UTC, the shared instant. The offset itself is not kept, so
    // the export shows the Z form.
    auto document = decodeJSON(minimalDocument().replace(
        QStringLiteral("2026-09-30T11:15:02Z"), QStringLiteral("2026-09-30T14:15:02+03:00")));
    ASSERT_TRUE(document.ok());
    EXPECT_EQ(document->exportedAt, encodedInstant);
    EXPECT_TRUE(encoded(document.value()).contains(QStringLiteral("\"2026-09-30T11:15:02Z\"")));
}

TEST(LocalDataJsonTest, dateCellsAreTrimmedAndReadInTheDocumentsForm)
{
    // Spaces, line breaks and tabs around the date are ignored.
    EXPECT_EQ(parseISO8601(QStringLiteral(" \n2026-09-30T11:15:02Z\t")), encodedInstant);
    EXPECT_EQ(parseISO8601(QStringLiteral("2026-09-30T12:15:02+01:00")), encodedInstant);
    EXPECT_FALSE(parseISO8601(QString()));
    EXPECT_FALSE(parseISO8601(QStringLiteral("   ")));
    EXPECT_FALSE(parseISO8601(QStringLiteral("2026-09-30")));
    // A date and time with neither Z nor an offset is refused, since it does not name one instant.
    EXPECT_FALSE(parseISO8601(QStringLiteral("2026-09-30T11:15:02")));
}
