#include "BibleKit/Importing/StrongsGreekDictionaryImporter.h"

#include "BibleAcademicWriterFixture.h"

namespace BibleKit {
namespace {

using StrongsGreekImporterTest = BibleAcademicWriterTest;

// Real entries: the Greek form, the short sense with a Greek word and a reference inside it, and
// the King James renderings after their ":--".
TEST_F(StrongsGreekImporterTest, EachEntryGivesItsSenseFormAndRenderingsUnderItsNumber)
{
    const QString path = folder.filePath(QStringLiteral("strongsgreek.xml"));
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
        "</entries></strongsdictionary>\n");
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        return StrongsGreekDictionaryImporter().importFile(path, datasetA, w);
    });
    ASSERT_TRUE(writer);
    EXPECT_EQ(
        rows(*writer,
             QStringLiteral("SELECT kind, title, language_code, lemma, strong_number, "
                            "content FROM academic_entries ORDER BY rowid"),
             6),
        (QStringList{
            QStringLiteral("strongs-greek|Dicionário de Strong: ἀποκτείνω|grc|ἀποκτείνω|"
                           "G0615|Glosa breve: to kill outright; figuratively, to destroy. "
                           "Forma grega: ἀποκτείνω. Transliteração: apokteínō. Na versão "
                           "King James: put to death, kill, slay."),
            QStringLiteral("strongs-greek|Dicionário de Strong: ἀποκυέω|grc|ἀποκυέω|"
                           "G0616|Glosa breve: same as G2949, to breed forth. Forma grega: "
                           "ἀποκυέω. Transliteração: apokyéō."),
            // The parenthesis its derivation opened and the one left open are cut.
            QStringLiteral("strongs-greek|Dicionário de Strong|grc|NULL|G2443|Glosa breve: in "
                           "order that."),
        }));
}

TEST_F(StrongsGreekImporterTest, AFileWithoutEntriesOrNotXMLFails)
{
    for (const QByteArray& text :
         {QByteArray("<strongsdictionary><entries></entries></strongsdictionary>"),
          QByteArray("<strongsdictionary><entries><entry strongs=\"00001\">")}) {
        const QString path = folder.filePath(QStringLiteral("strongsgreek.xml"));
        writeTestFile(path, text);
        QFile::remove(this->path());
        auto writer = openWriter();
        ASSERT_TRUE(writer);
        EXPECT_FALSE(build(*writer, [&](BibleAcademicCorpusWriter& w) {
            return StrongsGreekDictionaryImporter().importFile(path, datasetA, w);
        }));
    }
}

} // namespace
} // namespace BibleKit
