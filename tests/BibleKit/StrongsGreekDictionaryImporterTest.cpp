/*
 * Checks how the Strong's Greek importer turns dictionary XML into one academic entry per numbered
 * element. The first test writes a small dictionary, imports it and compares the stored rows,
 * whose content is a run of labelled parts: sense, origin, Greek form, transliteration and King
 * James renderings. A part with nothing to say is left out together with its label. The second
 * test covers input that must make the build fail.
 */
#include "BibleKit/Importing/StrongsGreekDictionaryImporter.h"

#include "BibleAcademicWriterFixture.h"

namespace BibleKit {
namespace {

using StrongsGreekImporterTest = BibleAcademicWriterTest;

// Real entries: the Greek form, the sense as a reader takes it from the derivation and the
// definition (the origin apart, also when the sense starts inside the derivation, as θεός's
// does), references read as their Greek words, and the King James renderings after ":--".
TEST_F(StrongsGreekImporterTest, EachEntryGivesItsSenseOriginFormAndRenderingsUnderItsNumber)
{
    const QString path = folder.filePath(QStringLiteral("strongsgreek.xml"));
    // The numbers lose their padding to five digits and gain a G: 00615 becomes G0615 and 00237
    // becomes G0237. A reference reads as word and number when its target is in the file,
    // otherwise as the bare number: 3588 gives "ὁ (G3588)", 575 gives "G575". As ὁ is the last
    // entry here and earlier ones already cite it, the words must be known before the contents are
    // composed. The line breaks inside the texts check that white space is folded into one space.
    writeTestFile(
        path,
        "<?xml version='1.0' encoding='utf-8' standalone='yes'?>\n"
        "<!DOCTYPE strongsdictionary [ <!ELEMENT entry (#PCDATA|strongs)* > ]>\n"
        "<strongsdictionary><prologue>Public Domain -- Copy Freely</prologue><entries>"
        "<entry strongs=\"00615\"> <strongs>615</strongs> <greek BETA=\"A)POKTEI/NW\" "
        "unicode=\"ἀποκτείνω\" translit=\"apokteínō\"/>\n<strongs_derivation>from <strongsref "
        "language=\"GREEK\" strongs=\"575\"/></strongs_derivation><strongs_def> to kill outright; "
        "figuratively, to\n destroy</strongs_def><kjv_def>:--put to death, kill, slay.</kjv_def>"
        "</entry><entry strongs=\"00616\"><greek BETA=\"\" unicode=\"ἀποκυέω\" "
        "translit=\"apokyéō\"/><strongs_def> same as <strongsref language=\"GREEK\" "
        "strongs=\"2949\"/>, to breed forth</strongs_def></entry>"
        "<entry strongs=\"x\"><strongs_def>no number</strongs_def></entry>"
        "<entry strongs=\"02443\"><strongs_derivation>from G1438 (through the demonstrative "
        "idea;</strongs_derivation><strongs_def> compare <strongsref language=\"GREEK\" "
        "strongs=\"3588\"/>); in order that (denoting the purpose</strongs_def></entry>"
        "<entry strongs=\"02316\"><greek unicode=\"θεός\" translit=\"theós\"/>"
        "<strongs_derivation>of uncertain affinity; a deity, especially (with <strongsref "
        "language=\"GREEK\" strongs=\"3588\"/>) the supreme\n Divinity;</strongs_derivation>"
        "<strongs_def> figuratively, a magistrate; by Hebraism, very</strongs_def></entry>"
        "<entry strongs=\"00237\"><strongs_derivation>from <strongsref language=\"GREEK\" "
        "strongs=\"243\"/>;</strongs_derivation><strongs_def> from elsewhere</strongs_def>"
        "</entry>"
        "<entry strongs=\"01473\"><greek unicode=\"ἐγώ\" translit=\"egṓ\"/><strongs_derivation>a "
        "primary pronoun of the first person I (only expressed when\n emphatic)"
        "</strongs_derivation><kjv_def>:--I, me.</kjv_def></entry>"
        "<entry strongs=\"03588\"><greek unicode=\"ὁ\" translit=\"ho\"/><strongs_derivation>the "
        "definite article;</strongs_derivation></entry>"
        "</entries></strongsdictionary>\n");
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        return StrongsGreekDictionaryImporter().importFile(path, datasetA, w);
    });
    ASSERT_TRUE(writer);
    // Eight entries give seven rows, since "x" is no number. Derivation and definition are read as
    // one text, and a semicolon outside parentheses can end the origin. For θεός that leaves "of
    // uncertain affinity" as origin and starts the sense at "a deity". For G2443 the semicolon
    // after "idea" lies inside a parenthesis, so the origin runs on to the one after "(G3588))".
    // For ἐγώ and ὁ there is no definition, and the derivation itself becomes the sense.
    EXPECT_EQ(
        rows(*writer,
             QStringLiteral("SELECT kind, title, language_code, lemma, strong_number, "
                            "content FROM academic_entries ORDER BY rowid"),
             6),
        (QStringList{
            QStringLiteral("strongs-greek|Dicionário de Strong: ἀποκτείνω|grc|ἀποκτείνω|"
                           "G0615|Glosa breve: to kill outright; figuratively, to destroy. "
                           "Origem: from G575. Forma grega: ἀποκτείνω. Transliteração: "
                           "apokteínō. Na versão King James: put to death, kill, slay."),
            // A text of origin only is all the entry says.
            QStringLiteral("strongs-greek|Dicionário de Strong: ἀποκυέω|grc|ἀποκυέω|"
                           "G0616|Glosa breve: same as G2949, to breed forth. Forma grega: "
                           "ἀποκυέω. Transliteração: apokyéō."),
            // The parenthesis the derivation opened is the origin's; the one left open closes.
            QStringLiteral("strongs-greek|Dicionário de Strong|grc|NULL|G2443|Glosa breve: in "
                           "order that (denoting the purpose). Origem: from G1438 (through the "
                           "demonstrative idea; compare ὁ (G3588))."),
            QStringLiteral("strongs-greek|Dicionário de Strong: θεός|grc|θεός|G2316|Glosa breve: "
                           "a deity, especially (with ὁ (G3588)) the supreme Divinity; "
                           "figuratively, a magistrate; by Hebraism, very. Origem: of uncertain "
                           "affinity. Forma grega: θεός. Transliteração: theós."),
            // "from" without another word is a sense.
            QStringLiteral("strongs-greek|Dicionário de Strong|grc|NULL|G0237|Glosa breve: from "
                           "elsewhere. Origem: from G243."),
            QStringLiteral("strongs-greek|Dicionário de Strong: ἐγώ|grc|ἐγώ|G1473|Glosa breve: a "
                           "primary pronoun of the first person I (only expressed when "
                           "emphatic). Forma grega: ἐγώ. Transliteração: egṓ. Na versão King "
                           "James: I, me."),
            QStringLiteral("strongs-greek|Dicionário de Strong: ὁ|grc|ὁ|G3588|Glosa breve: the "
                           "definite article. Forma grega: ὁ. Transliteração: ho."),
        }));
}

TEST_F(StrongsGreekImporterTest, AFileWithoutEntriesOrNotXMLFails)
{
    // The first text is well-formed but holds no entry; the second breaks off inside an entry.
    // Only the failure is checked, not its wording, so the two may report different errors.
    for (const QByteArray& text :
         {QByteArray("<strongsdictionary><entries></entries></strongsdictionary>"),
          QByteArray("<strongsdictionary><entries><entry strongs=\"00001\">")}) {
        const QString path = folder.filePath(QStringLiteral("strongsgreek.xml"));
        writeTestFile(path, text);
        // On the second round this removes the database of the first, whose writer was destroyed
        // at the end of the loop body. On the first round there may be nothing to remove, and the
        // result of remove() is ignored.
        QFile::remove(this->path());
        auto writer = openWriter();
        ASSERT_TRUE(writer);
        // The writer is opened here and not through imported(), because the outcome under test is
        // the failed build.
        EXPECT_FALSE(build(*writer, [&](BibleAcademicCorpusWriter& w) {
            return StrongsGreekDictionaryImporter().importFile(path, datasetA, w);
        }));
    }
}

} // namespace
} // namespace BibleKit
