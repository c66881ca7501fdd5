/*
 * Checks Bible study notes and verse highlights: their defaults, the fallbacks for unknown stored
 * text, the reference list kept as lines in one string, and the update time. Raw setters and the
 * note's body leave that time alone, while setting a colour or the references stamps it. The last
 * test sends both records through a reopened store.
 */
#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Common/RawValueEnum.h"
#include "RecordStore.h"

namespace {

const QDateTime studyTime = QDateTime(QDate(2026, 3, 7), QTime(9, 30), Qt::UTC);

using BibleStudyStore = RecordStore;

} // namespace

TEST(BibleStudyRecords, NewRecordsHaveTheSchemaDefaults)
{
    const BibleStudyNote note;
    EXPECT_FALSE(note.id().isNull());
    EXPECT_NE(BibleStudyNote().id(), note.id());
    EXPECT_EQ(note.referenceIDsRawValue(), "");
    EXPECT_TRUE(note.referenceIDs().isEmpty());
    EXPECT_EQ(note.body(), "");
    EXPECT_FALSE(note.velmoAnalysis().has_value());
    EXPECT_EQ(note.authorRawValue(), "user");
    EXPECT_EQ(note.highlightRawValue(), "none");
    EXPECT_EQ(note.createdAt(), note.updatedAt());

    const BibleVerseHighlight highlight;
    EXPECT_EQ(highlight.referenceID(), "");
    EXPECT_EQ(highlight.colorRawValue(), "none");
}

TEST(BibleStudyRecords, StoredStringsReadThroughTheirFallbacks)
{
    struct Case {
        QString raw;
        BibleHighlightColor color;
        BibleStudyNote::Author author;
    };
    using C = BibleHighlightColor;
    using A = BibleStudyNote::Author;
    // One string is tried as both a colour and an author. "velmo" is an author but no colour,
    // "rose" the reverse, and the capitalised spellings match neither.
    const QList<Case> cases{
        {"", C::none, A::user},      {"Gold", C::none, A::user}, {"purple", C::none, A::user},
        {"VELMO", C::none, A::user}, {"rose", C::rose, A::user}, {"velmo", C::none, A::velmo},
    };
    BibleStudyNote note;
    BibleVerseHighlight highlight;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw.toStdString());
        note.setHighlightRawValue(c.raw);
        note.setAuthorRawValue(c.raw);
        highlight.setColorRawValue(c.raw);
        EXPECT_EQ(note.highlight(), c.color);
        EXPECT_EQ(highlight.color(), c.color);
        EXPECT_EQ(note.author(), c.author);
        EXPECT_EQ(note.highlightRawValue(), c.raw) << "kept until next written";
    }
}

TEST(BibleStudyRecords, ReferenceIDsAreLinesWithoutEmptyOnes)
{
    BibleStudyNote note;
    // Empty lines, including the one after the last break, are skipped when reading.
    note.setReferenceIDsRawValue(QStringLiteral("JHN.3.16\n\nJHN.3.17\n"));
    EXPECT_EQ(note.referenceIDs(), (QStringList{"JHN.3.16", "JHN.3.17"}));

    note.setUpdatedAt(studyTime);
    // Writing keeps the empty entry, joining "" and "ROM.8.28" into a string that starts with a
    // line break. Only reading drops it, so the list that comes back is shorter than the one
    // passed in.
    note.setReferenceIDs({"", "ROM.8.28"});
    EXPECT_EQ(note.referenceIDsRawValue(), "\nROM.8.28");
    EXPECT_EQ(note.referenceIDs(), QStringList{"ROM.8.28"});
    EXPECT_GT(note.updatedAt(), studyTime);

    // The time is put back so that the stamp checked below can only come from writing the empty
    // list.
    note.setUpdatedAt(studyTime);
    note.setReferenceIDs({});
    EXPECT_EQ(note.referenceIDsRawValue(), "");
    EXPECT_GT(note.updatedAt(), studyTime);
}

TEST(BibleStudyRecords, WritingAColourStampsTheChangeEvenWhenItIsTheSame)
{
    BibleStudyNote note;
    BibleVerseHighlight highlight;
    note.setHighlightRawValue(QStringLiteral("gold"));
    highlight.setColorRawValue(QStringLiteral("gold"));
    // The times are set after the first colours, giving both records a known starting point for
    // the writes that follow.
    note.setUpdatedAt(studyTime);
    highlight.setUpdatedAt(studyTime);
    note.setBody(QStringLiteral("Texto"));
    EXPECT_EQ(note.updatedAt(), studyTime);

    // Gold is already stored, so this shows that the setter stamps without comparing the old and
    // new colour.
    note.setHighlight(BibleHighlightColor::gold);
    highlight.setColor(BibleHighlightColor::gold);
    EXPECT_GT(note.updatedAt(), studyTime);
    EXPECT_GT(highlight.updatedAt(), studyTime);
    highlight.setColor(BibleHighlightColor::green);
    EXPECT_EQ(highlight.colorRawValue(), "green");
}

TEST_F(BibleStudyStore, NotesAndHighlightsRoundTrip)
{
    BibleStudyNote::Fields f;
    f.body = QStringLiteral("No princípio");
    f.velmoAnalysis = QStringLiteral("Resposta [E1]");
    f.authorRawValue = rawValue(BibleStudyNote::Author::velmo);
    f.highlightRawValue = rawValue(BibleHighlightColor::blue);
    f.createdAt = studyTime;
    f.updatedAt = studyTime.addSecs(60);
    auto made = std::make_unique<BibleStudyNote>(f);
    made->setReferenceIDs({"GEN.1.1", "GEN.1.2"});
    made->setUpdatedAt(f.updatedAt); // the line above stamped the clock
    const BibleStudyNote* note = roundTrip(std::move(made));
    ASSERT_NE(note, nullptr);
    // The identifier wasn't set above, so this is the one Fields made for itself; the note must
    // keep it through saving and reopening.
    EXPECT_EQ(note->id(), QUuid::fromString(f.id));
    EXPECT_EQ(note->referenceIDsRawValue(), "GEN.1.1\nGEN.1.2");
    EXPECT_EQ(note->authorRawValue(), "velmo");
    EXPECT_EQ(note->highlight(), BibleHighlightColor::blue);

    const BibleVerseHighlight* highlight = roundTrip(std::make_unique<BibleVerseHighlight>(
        QStringLiteral("PSA.23.1"), BibleHighlightColor::rose, studyTime));
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->color(), BibleHighlightColor::rose);
}
