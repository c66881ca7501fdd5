/*
 * Checks how a note's title and body become HTML, which HTML counts as simple, when a note is
 * read-only, when a write counts as confirmed, and how a snapshot survives its JSON form. Most
 * tests walk a table of inputs and expected results, tracing the current input so that a failure
 * names it. One helper builds the snapshots, and each test then sets the further fields it depends
 * on. The last test compares texts under Unicode canonical equivalence, first with seeded random
 * strings and then with two very long ones.
 */
#include "Notes/Records/NoteHtmlText.h"
#include "Notes/Records/NoteSnapshot.h"
#include "Notes/Records/NoteWriteReceipt.h"
#include "Platform/Core/Result.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <random>

namespace {

struct HtmlCase {
    const char* name;
    QString title;
    QString body;
    // Empty when the content must be refused, in which case the error has to be invalidContent.
    std::optional<QString> html;
};

TEST(NoteHtmlTextTest, BuildsTheOneHtmlShapeOrRefusesTheContent)
{
    // Each letter is one QChar but two bytes in UTF-8. With the title "T" that makes 1 + 2 ×
    // 500,000 = 1,000,001 bytes, so a limit counted in QChars would wrongly let it through.
    const QString halfMillionTwoByteLetters(500'000, QChar(0xE9));
    // Each body line becomes one div, and an empty line holds a br: "a & b\n" splits into "a & b"
    // and "", hence two divs. The title is trimmed before line breaks are looked for, so "\n T \n"
    // passes while "a\nb" is refused. The size limit counts title and body without tags: "T" plus
    // 999,999 letters is accepted, although the finished HTML has 1,000,020 characters.
    const HtmlCase cases[] = {
        {"trimmed title, escaped body, trailing line", QStringLiteral(" Compras "),
         QStringLiteral("a & b\n"),
         QStringLiteral("<h1>Compras</h1><div>a &amp; b</div><div><br></div>")},
        {"empty body", QStringLiteral("T"), QString(), QStringLiteral("<h1>T</h1><div><br></div>")},
        {"markup and apostrophe", QStringLiteral("a<b"), QStringLiteral("it's \"x\"\r\ny"),
         QStringLiteral("<h1>a&lt;b</h1><div>it's &quot;x&quot;</div><div>y</div>")},
        {"line breaks only at the ends", QStringLiteral("\n T \n"), QStringLiteral("x"),
         QStringLiteral("<h1>T</h1><div>x</div>")},
        {"blank title", QStringLiteral(" \n\t"), QStringLiteral("x"), std::nullopt},
        {"title over two lines", QStringLiteral("a\nb"), QStringLiteral("x"), std::nullopt},
        {"exactly the limit", QStringLiteral("T"), QString(999'999, u'x'),
         QStringLiteral("<h1>T</h1><div>") + QString(999'999, u'x') + QStringLiteral("</div>")},
        {"one byte over", QStringLiteral("T"), QString(1'000'000, u'x'), std::nullopt},
        {"two-byte letters fill the limit", QStringLiteral("T"), halfMillionTwoByteLetters,
         std::nullopt},
    };
    for (const HtmlCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto html = NoteHtmlText::html(c.title, c.body);
        // Must be an ASSERT: it leaves the test on a mismatch, so the expected HTML is
        // dereferenced below only when it exists.
        ASSERT_EQ(bool(html), c.html.has_value());
        if (html)
            EXPECT_EQ(html.value(), *c.html);
        else
            EXPECT_TRUE(html.error().is(NotesError::Kind::invalidContent));
    }
}

TEST(NoteHtmlTextTest, RecognisesOnlyTheSimpleHtml)
{
    // Tag names match in either case, but entities do not: &amp; passes and &AMP; fails. Empty
    // HTML passes, whereas a heading of blanks alone, text before the heading, an attribute, or a
    // bare & or < fails.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"<h1>T</h1>", true},
        {"<H1>T</H1><DIV>x</DIV>", true},
        {"<h1>T</h1><p>x</p><br />", true},
        {"<h1>a &amp; b</h1>", true},
        {"<h1>a & b</h1>", false},
        {"<h1>a &AMP; b</h1>", false},
        {"<h1>   </h1>", false},
        {"<h1>T</h1><b>x</b>", false},
        {"<h1>T</h1><span>x</span>", false},
        {"<h1>T</h1><img src=x>", false},
        {"<h1>T</h1><div class=\"a\">x</div>", false},
        {"<h1>T</h1>a < b", false},
        {"x<h1>T</h1>", false},
    };
    for (const auto& [html, basic] : cases) {
        SCOPED_TRACE(html);
        EXPECT_EQ(NoteHtmlText::isBasicHTML(QString::fromUtf8(html)), basic);
    }
}

// Folder, plain text, date and the file's own read-only reason keep their defaults, so a test that
// depends on one sets it afterwards.
NoteSnapshot noteWith(bool locked, bool shared, qint64 attachments, QString html)
{
    NoteSnapshot note;
    note.id = QStringLiteral("n");
    note.title = QStringLiteral("T");
    note.htmlBody = std::move(html);
    note.isLocked = locked;
    note.isShared = shared;
    note.attachmentCount = attachments;
    return note;
}

// Each step drops the reason that won before and keeps a lower one, which shows the order: locked,
// then shared, then attachments. The messages are compared whole, so a change of wording has to be
// made here too.
TEST(NoteHtmlTextTest, ReadOnlyReasonsTakeTheirPrecedence)
{
    const QString basic = QStringLiteral("<h1>T</h1><div>x</div>");
    EXPECT_EQ(
        noteWith(true, true, 1, basic).readOnlyReason(),
        QStringLiteral(
            "Esta nota está protegida contra gravação. Confira as permissões do arquivo ou edite-a em outro programa."));
    EXPECT_EQ(noteWith(false, true, 2, basic).readOnlyReason(),
              QStringLiteral("Edite esta nota compartilhada no programa que a compartilha, "
                             "para preservar as permissões de colaboração."));
    EXPECT_EQ(
        noteWith(false, false, 1, basic).readOnlyReason(),
        QStringLiteral("Edite esta nota em outro editor de Markdown para preservar seus anexos."));
    EXPECT_EQ(
        noteWith(false, false, 0, QStringLiteral("<b>x</b>")).readOnlyReason(),
        QStringLiteral(
            "Edite esta nota em outro editor de Markdown para preservar sua formatação e seus recursos."));
    EXPECT_EQ(noteWith(false, false, 0, basic).readOnlyReason(), std::nullopt);
}

TEST(NoteHtmlTextTest, ConfirmsAWriteOnlyWhenTheTextReadBackIsTheTextWritten)
{
    NoteSnapshot note = noteWith(false, false, 0, QString());
    // Columns are the text read back, the body written, and whether that confirms the write; the
    // title written is " T " throughout. Its blanks are trimmed and CRLF equals LF, but one extra
    // line break at the end is a difference. The body alone, without the title line, also
    // confirms.
    const std::tuple<QString, QString, bool> cases[] = {
        {QStringLiteral("T\nx"), QStringLiteral("x"), true},
        {QStringLiteral("T"), QString(), true},
        {QStringLiteral("T\r\na\r\nb"), QStringLiteral("a\nb"), true},
        {QStringLiteral("T\nx\n"), QStringLiteral("x"), false},
        {QStringLiteral("x"), QStringLiteral("x"), true},
    };
    for (const auto& [plain, body, confirmed] : cases) {
        SCOPED_TRACE(plain.toStdString());
        note.plainText = plain;
        EXPECT_EQ(NoteWriteReceipt::matches(note, QStringLiteral(" T "), body), confirmed);
    }
    // The same text as the first confirmed case, so the lock alone turns the answer to false.
    note.isLocked = true;
    note.plainText = QStringLiteral("T\nx");
    EXPECT_FALSE(NoteWriteReceipt::matches(note, QStringLiteral("T"), QStringLiteral("x")));
}

TEST(NoteHtmlTextTest, SnapshotsKeepEveryFieldThroughTheDraftForm)
{
    NoteSnapshot note = noteWith(false, true, 3, QStringLiteral("<h1>T</h1>"));
    note.folderID = QStringLiteral("/f");
    note.plainText = QStringLiteral("T");
    // The odd 123 milliseconds would expose a draft form that kept whole seconds only.
    note.modifiedAt = QDateTime::fromMSecsSinceEpoch(1'766'000'000'123, Qt::UTC);
    EXPECT_EQ(NoteSnapshot::fromJson(note.toJson()), note);
    QJsonObject missing = note.toJson();
    missing.remove(QStringLiteral("attachmentCount"));
    // A missing count refuses the whole draft instead of reading as zero attachments.
    EXPECT_EQ(NoteSnapshot::fromJson(missing), std::nullopt);

    // A file's own reason travels with the draft; a draft from before it had none.
    note.fileReadOnlyReason = QStringLiteral("grande demais");
    EXPECT_EQ(NoteSnapshot::fromJson(note.toJson()), note);
    // The note is also shared and has three attachments, so the file's own reason comes before
    // both.
    EXPECT_EQ(note.readOnlyReason(), QStringLiteral("grande demais"));
    QJsonObject wrongType = note.toJson();
    wrongType.insert(QStringLiteral("fileReadOnlyReason"), 3);
    EXPECT_EQ(NoteSnapshot::fromJson(wrongType), std::nullopt);
}

TEST(NoteHtmlTextTest, ADraftOfAnEarlierVersionMatchesTheNoteAsListedNow)
{
    // Earlier versions kept the HTML form made of the title and text with every note.
    NoteSnapshot listed = noteWith(false, false, 0, QString());
    listed.folderID = QStringLiteral("/f");
    listed.plainText = QStringLiteral("T\nleite & pão\n");
    listed.modifiedAt = QDateTime::fromMSecsSinceEpoch(1'766'000'000'000, Qt::UTC);
    QJsonObject earlier = listed.toJson();
    // Replaces the empty htmlBody that toJson wrote. The draft must still equal a listed note
    // without HTML, or it would look changed.
    earlier.insert(QStringLiteral("htmlBody"),
                   QStringLiteral("<h1>T</h1><div>leite &amp; pão</div><div><br></div>"));
    EXPECT_EQ(NoteSnapshot::fromJson(earlier), listed);
}

} // namespace

// Equal under canonical equivalence exactly when the whole texts decompose alike, however near
// the change stands to a decomposed letter, a run of combining marks or a surrogate pair.
TEST(NoteHtmlTextTest, ComparesTextsUnderCanonicalEquivalenceWhereverTheyDiffer)
{
    // Holds the same text in several spellings: a composed letter and its decomposed form, a
    // Hangul syllable and its jamo, and two marks in both orders. U+0323 has a lower combining
    // class than U+0301, so both orders decompose to U+0323 U+0301.
    const QList<QString> pieces{QStringLiteral("a"),
                                QStringLiteral(" "),
                                QStringLiteral("\n"),
                                QStringLiteral("é"),
                                QStringLiteral("e\u0301"),
                                QStringLiteral("\u0301"),
                                QStringLiteral("\u0323"),
                                QStringLiteral("\u0323\u0301"),
                                QStringLiteral("\u0301\u0323"),
                                QStringLiteral("한"),
                                QStringLiteral("\u1112\u1161\u11AB"),
                                QStringLiteral("🎉"),
                                QStringLiteral("\u0F73"),
                                QStringLiteral("\u0F71\u0F72"),
                                QStringLiteral("Å"),
                                QStringLiteral("A\u030A")};
    // The fixed seed and the plain modulo below give the same strings on every run, so a failing
    // round can be repeated.
    std::mt19937 random(82);
    const auto text = [&](int length) {
        QString made;
        for (int i = 0; i < length; ++i)
            made += pieces[random() % pieces.size()];
        return made;
    };
    int equalApart = 0;
    for (int round = 0; round < 20000; ++round) {
        // A shared start and end around two short middles, as an edit in a long note leaves;
        // one round in four with a start and an end of many compared blocks.
        const int reach = round % 4 == 0 ? 300 : 6;
        const QString start = text(random() % reach);
        const QString end = text(random() % reach);
        // The middles are drawn separately, zero to two pieces each. One that begins with a
        // combining mark joins the last letter of the shared start, so the first differing unit
        // need not be where a comparison can begin.
        const QString left = start + text(random() % 3) + end;
        const QString right = start + text(random() % 3) + end;
        const bool expected = left.normalized(QString::NormalizationForm_D) ==
                              right.normalized(QString::NormalizationForm_D);
        // Counts the rounds whose texts are equivalent yet differ in code units, the only ones
        // where a plain comparison would give the wrong answer.
        equalApart += expected && left != right;
        EXPECT_EQ(NoteHtmlText::canonicallyEqual(left, right), expected)
            << left.toStdString() << " | " << right.toStdString();
    }
    EXPECT_GT(equalApart, 50); // equal texts written apart, not only differing ones
    const QString note = QString(500'000, u'a');
    // The equivalent texts differ in length, 1,000,001 against 1,000,002 units, so length alone
    // cannot decide. The pair after it has equal lengths and differs by just the accent, halfway
    // through.
    EXPECT_TRUE(NoteHtmlText::canonicallyEqual(note + QStringLiteral("é") + note,
                                               note + QStringLiteral("e\u0301") + note));
    EXPECT_FALSE(NoteHtmlText::canonicallyEqual(note + QStringLiteral("é") + note,
                                                note + QStringLiteral("e") + note));
}
