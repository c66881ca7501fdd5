// The keyed form of the corpus value records: round trips, strict required keys, optional keys
// left out, unknown keys ignored, provenance taking part in equality.
#include "BibleKit/Domain/BibleAcademicEntry.h"
#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Domain/BibleChapter.h"
#include "BibleKit/Domain/BibleSearchResult.h"
#include "BibleKit/Domain/BibleSourceInfo.h"
#include "BibleKit/Domain/BibleWordStudy.h"
#include "BibleKit/Domain/TextualWitness.h"
#include "BibleKit/Domain/TranslationAlignment.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

// The subverse is the only part a caller can vary. The id, text and provenance stay the same, so
// sampleVerse() and sampleVerse("b") share the id porbr2018.GEN.1.1 and differ in their reference
// alone. Tests that compare ids rely on this.
BibleVerse sampleVerse(std::optional<QString> subverse = std::nullopt)
{
    return {QStringLiteral("porbr2018.GEN.1.1"),
            BibleReference(QStringLiteral("GEN"), 1, 1, std::move(subverse)),
            QStringLiteral("No princípio criou Deus os céus e a terra."),
            QStringLiteral("porbr2018"),
            QStringLiteral("pt-BR"),
            sampleProvenance()};
}

// The transliteration is filled in on purpose: the test of optional fields overwrites it with null
// and checks that it is gone after decoding.
Lemma sampleLemma()
{
    return {QStringLiteral("lemma.H1254"), QStringLiteral("hbo"),   QStringLiteral("ברא"),
            QStringLiteral("bara"),        QStringLiteral("H1254"), sampleProvenance()};
}

// Both optionals are handed on as given, so one helper yields the full token and the bare one.
// Everything else is fixed, which keeps the two comparable.
OriginalToken sampleToken(std::optional<Lemma> lemma, std::optional<Morphology> morphology)
{
    return {QStringLiteral("token.GEN.1.1.2"),
            QStringLiteral("Gen.1.1"),
            BibleReference(QStringLiteral("GEN"), 1, 1),
            2,
            QStringLiteral("בָּרָא"),
            QStringLiteral("בָּרָא"),
            QStringLiteral("hbo"),
            QStringLiteral("bārāʾ"),
            std::move(lemma),
            std::move(morphology),
            sampleProvenance()};
}

BibleSourceInfo sampleSource()
{
    return {QStringLiteral("oshb.wlc.text"),
            QStringLiteral("openscriptures.oshb"),
            QStringLiteral("2.2"),
            QStringLiteral("Westminster Leningrad Codex text"),
            LicensePolicy::bundledAllowed,
            QStringLiteral("Public-Domain"),
            QUrl(QStringLiteral("https://openscriptures.github.io/morphhb/index.html")),
            QUrl(QStringLiteral("https://github.com/openscriptures/morphhb")),
            QStringLiteral("Open Scriptures Hebrew Bible Project; WLC text"),
            std::nullopt,
            QStringLiteral("0b11ddad55e9bdabe2e58e8117f5cf1958b38bce1caeb34f241ad4e42d43f9b4"),
            QDateTime::fromMSecsSinceEpoch(1786849200123, QTimeZone::utc()),
            true};
}

// Goes through compact text rather than straight from object to object, so writing and parsing the
// text are covered too. The hash is compared with the same seed on both sides because equal
// records must hash alike. ASSERT_TRUE returns from this helper only: a record that fails to
// decode is reported, and the calling test goes on to the next one.
template <class T> void expectRoundTrip(const T& record)
{
    const BibleResult<T> decoded = fromJsonText<T>(compact(toJson(record)));
    ASSERT_TRUE(decoded) << decoded.error().description().toStdString();
    EXPECT_EQ(decoded.value(), record);
    EXPECT_EQ(qHash(decoded.value(), 0), qHash(record, 0));
}

TEST(BibleRecordsJsonTest, EveryRecordDecodesBackEqual)
{
    // Carries an empty string among its texts, so the round trip covers an empty value as well as
    // filled ones.
    const Morphology morphology{QStringLiteral("morph.1"), QStringLiteral("OSHM"),
                                QStringLiteral("HVqp3ms"), QString(), sampleProvenance()};
    const OriginalToken token = sampleToken(sampleLemma(), morphology);
    const LexiconEntry entry{QStringLiteral("lex.1"), QStringLiteral("lemma.H1254"),
                             QStringLiteral("ברא"), QStringLiteral("criar"), sampleProvenance()};
    // Takes its token id, reference and surface from the token above, so the word study built
    // further down holds parts that agree with each other.
    const Occurrence occurrence{QStringLiteral("occurrence.token.GEN.1.1.2"),
                                QStringLiteral("lemma.H1254"),
                                token.id,
                                token.reference,
                                token.surface,
                                sampleProvenance()};
    BibleTranslation translation{QStringLiteral("porbr2018"), QStringLiteral("Bíblia Livre"),
                                 QStringLiteral("BLIVRE"), QStringLiteral("pt-BR"),
                                 sampleProvenance()};
    // The sample provenance leaves this field unset. Setting it here puts the present case, with
    // accented text, through the round trip beside the absent one.
    translation.provenance.modifications = QStringLiteral("Marcação USFM convertida.");

    expectRoundTrip(sampleProvenance());
    expectRoundTrip(translation);
    expectRoundTrip(sampleVerse());
    expectRoundTrip(sampleVerse(QStringLiteral("b")));
    // The two verses have the same id and differ by subverse, so the list has to bring back each
    // verse's own reference.
    expectRoundTrip(BibleChapter{BibleCanon::protestant66().first(),
                                 1,
                                 translation,
                                 {sampleVerse(), sampleVerse(QStringLiteral("b"))}});
    // A chapter without verses is a valid record and must decode to an empty list, not to an
    // error.
    expectRoundTrip(BibleChapter{BibleCanon::protestant66().first(), 1, translation, {}});
    expectRoundTrip(sampleLemma());
    expectRoundTrip(morphology);
    expectRoundTrip(token);
    // With neither lemma nor morphology, both keys are missing from the text and must be read back
    // as absent.
    expectRoundTrip(sampleToken(std::nullopt, std::nullopt));
    expectRoundTrip(entry);
    expectRoundTrip(occurrence);
    // The count of 25000 stands beside a list of one occurrence: it is a value of its own and must
    // be carried as written, never worked out from the length of the list. The next record pairs
    // zero with empty lists.
    expectRoundTrip(BibleWordStudy{token, 25000, {occurrence}, {entry}});
    expectRoundTrip(BibleWordStudy{token, 0, {}, {}});
    expectRoundTrip(BibleSearchResult{sampleVerse(), QStringLiteral("Genesis")});
    expectRoundTrip(sampleSource());
    expectRoundTrip(TextualWitness{
        QStringLiteral("w.1"), token.reference, std::nullopt, QStringLiteral("textual-note"),
        QStringLiteral("Nota textual UGNT"), std::nullopt, std::nullopt, sampleProvenance()});
    // A confidence of 0.5 has an exact binary form, so comparing for equality after the trip
    // through text does not hang on rounding.
    expectRoundTrip(TranslationAlignment{QStringLiteral("a.1"), token.id, sampleVerse().id, 0, 2,
                                         0.5, sampleProvenance()});
    // The span has a start and no end, which puts an absent optional inside a list element through
    // the round trip.
    expectRoundTrip(BibleAcademicEntry{
        QStringLiteral("ubs.0123456789abcdef01234567"),
        QStringLiteral("ubs-lexicon"),
        QStringLiteral("ברא"),
        QStringLiteral("criar"),
        QStringLiteral("pt"),
        QStringLiteral("ברא"),
        std::nullopt,
        {BibleReferenceSpan(BibleReference(QStringLiteral("GEN"), 1, 1), std::nullopt)},
        sampleProvenance()});
}

TEST(BibleRecordsJsonTest, OptionalFieldsAreLeftOutAndReadFromNull)
{
    const OriginalToken bare = sampleToken(std::nullopt, std::nullopt);
    const QJsonObject bareForm = toJson(bare);
    EXPECT_FALSE(bareForm.contains(QStringLiteral("lemma")));
    EXPECT_FALSE(bareForm.contains(QStringLiteral("morphology")));

    // Assigning QString() gives the optional a value, an empty string; it does not reset it.
    // Absent and empty are therefore two states: the first leaves the key out, the second writes
    // it, and equality tells them apart.
    SourceProvenance empty = sampleProvenance();
    empty.modifications = QString();
    EXPECT_FALSE(toJson(sampleProvenance()).contains(QStringLiteral("modifications")));
    EXPECT_TRUE(toJson(empty).contains(QStringLiteral("modifications")));
    EXPECT_NE(empty, sampleProvenance());

    // An explicit null reads the same as a missing key. The null itself is not kept: encoding the
    // decoded lemma again leaves the key out.
    QJsonObject lemma = toJson(sampleLemma());
    lemma.insert(QStringLiteral("transliteration"), QJsonValue::Null);
    const BibleResult<Lemma> decoded = fromJson<Lemma>(lemma);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->transliteration.has_value());
    EXPECT_FALSE(toJson(decoded.value()).contains(QStringLiteral("transliteration")));

    // A confidence of 0.0 is a value, not the lack of one. The encoder has to ask whether the
    // optional is set; testing the number itself would make both records below produce the same
    // text.
    const TranslationAlignment withZero{
        QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("v"), 0, 1, 0.0,
        sampleProvenance()};
    TranslationAlignment without = withZero;
    without.confidence.reset();
    EXPECT_NE(withZero, without);
    EXPECT_NE(compact(toJson(withZero)), compact(toJson(without)));

    // The result's id is taken from its verse, so it is not written as a key. The book name does
    // count in equality, as Genesis against Gênesis shows.
    const BibleSearchResult result{sampleVerse(), QStringLiteral("Genesis")};
    EXPECT_FALSE(toJson(result).contains(QStringLiteral("id")));
    EXPECT_EQ(result.id(), sampleVerse().id);
    // The extra parentheses are needed: without them the preprocessor would split the braced list
    // at its comma into further macro arguments.
    EXPECT_NE(result, (BibleSearchResult{sampleVerse(), QStringLiteral("Gênesis")}));
}

// Each case spoils one key of a valid record and expects the error's subject to name it. For a
// nested record the subject is a dotted path from the outer one, as in lemma.normalizedForm.
TEST(BibleRecordsJsonTest, StrictDecodingNamesTheFailingKey)
{
    // Takes the object by value, so the edit touches a copy and the caller's record stays whole.
    const auto without = [](QJsonObject object, const QString& key) {
        object.remove(key);
        return object;
    };
    // The value stays valid and only its key changes, for instance translationID to translationId.
    // Keys match by exact case, so the new one counts as unknown and the error names the required
    // key that is now missing.
    const auto renamed = [](QJsonObject object, const QString& from, const QString& to) {
        object.insert(to, object.take(from));
        return object;
    };
    QJsonObject tokenWithBadLemma = toJson(sampleToken(sampleLemma(), std::nullopt));
    // toObject() returns a copy, so the shortened lemma has to be inserted back before the token
    // shows the change. The reference of the occurrence below is edited the same way.
    QJsonObject badLemma = tokenWithBadLemma.value(QStringLiteral("lemma")).toObject();
    badLemma.remove(QStringLiteral("normalizedForm"));
    tokenWithBadLemma.insert(QStringLiteral("lemma"), badLemma);
    QJsonObject policyInCase = toJson(sampleSource());
    // Differs from a known policy name only in its first letter, which is enough for decoding to
    // refuse it.
    policyInCase.insert(QStringLiteral("policy"), QStringLiteral("BundledAllowed"));
    QJsonObject alignmentTextConfidence =
        toJson(TranslationAlignment{QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("v"),
                                    0, 1, 1.0, sampleProvenance()});
    // Optional means the key may be missing or null. A value of the wrong type is still an error
    // and is not read as absent.
    alignmentTextConfidence.insert(QStringLiteral("confidence"), QStringLiteral("high"));
    const Occurrence occurrence{QStringLiteral("o"), QStringLiteral("l"),
                                QStringLiteral("t"), BibleReference(QStringLiteral("GEN"), 1, 1),
                                QStringLiteral("s"), sampleProvenance()};
    QJsonObject occurrenceWithoutBook = toJson(occurrence);
    QJsonObject reference = occurrenceWithoutBook.value(QStringLiteral("reference")).toObject();
    reference.remove(QStringLiteral("bookID"));
    occurrenceWithoutBook.insert(QStringLiteral("reference"), reference);

    // Each pair holds the subject the decoder reported, then the key expected. All the decoding
    // happens while this array is being filled, before the first comparison.
    const std::pair<QString, QString> failures[] = {
        {fromJson<SourceProvenance>(without(toJson(sampleProvenance()), QStringLiteral("checksum")))
             .error()
             .subject(),
         QStringLiteral("checksum")},
        {fromJson<BibleTranslation>(
             without(toJson(BibleTranslation{QStringLiteral("x"), QStringLiteral("x"),
                                             QStringLiteral("x"), QStringLiteral("pt-BR"),
                                             sampleProvenance()}),
                     QStringLiteral("provenance")))
             .error()
             .subject(),
         QStringLiteral("provenance")},
        {fromJson<BibleVerse>(renamed(toJson(sampleVerse()), QStringLiteral("translationID"),
                                      QStringLiteral("translationId")))
             .error()
             .subject(),
         QStringLiteral("translationID")},
        {fromJson<OriginalToken>(tokenWithBadLemma).error().subject(),
         QStringLiteral("lemma.normalizedForm")},
        {fromJson<BibleSourceInfo>(policyInCase).error().subject(), QStringLiteral("policy")},
        {fromJson<TranslationAlignment>(alignmentTextConfidence).error().subject(),
         QStringLiteral("confidence")},
        {fromJson<Occurrence>(occurrenceWithoutBook).error().subject(),
         QStringLiteral("reference.bookID")},
        {fromJson<Occurrence>(
             renamed(toJson(occurrence), QStringLiteral("lemmaID"), QStringLiteral("lemmaId")))
             .error()
             .subject(),
         QStringLiteral("lemmaID")},
        {fromJson<BibleAcademicEntry>(without(toJson(BibleAcademicEntry{QStringLiteral("e"),
                                                                        QStringLiteral("k"),
                                                                        QStringLiteral("t"),
                                                                        QStringLiteral("c"),
                                                                        QStringLiteral("en"),
                                                                        std::nullopt,
                                                                        std::nullopt,
                                                                        {},
                                                                        sampleProvenance()}),
                                              QStringLiteral("references")))
             .error()
             .subject(),
         QStringLiteral("references")},
    };
    // EXPECT_EQ lets the loop go on, so one run reports every pair that does not match.
    for (const auto& [subject, key] : failures)
        EXPECT_EQ(subject, key);
}

TEST(BibleRecordsJsonTest, UnknownKeysAreIgnoredAndProvenanceTakesPart)
{
    QJsonObject translation = toJson(
        BibleTranslation{QStringLiteral("porbr2018"), QStringLiteral("Bíblia Livre"),
                         QStringLiteral("BLIVRE"), QStringLiteral("pt-BR"), sampleProvenance()});
    translation.insert(QStringLiteral("comentario"), QStringLiteral("ignorado"));
    EXPECT_TRUE(fromJson<BibleTranslation>(translation));

    QJsonObject source = toJson(sampleSource());
    // The id is computed from the dataset ID and version, so a contradicting one in the input has
    // no effect: the decoded source still equals the sample.
    source.insert(QStringLiteral("id"), QStringLiteral("outro@1"));
    EXPECT_EQ(fromJson<BibleSourceInfo>(source).value(), sampleSource());

    // Same id, different checksum: equality looks at the whole record, not just its identity. The
    // set keeps distinct hashes only, so a size of 2 shows that the checksum reaches the hash as
    // well. The fixed seed 0 makes both hashes comparable.
    BibleVerse otherChecksum = sampleVerse();
    otherChecksum.provenance.checksum = QString(64, u'a');
    EXPECT_EQ(otherChecksum.id, sampleVerse().id);
    EXPECT_NE(otherChecksum, sampleVerse());
    const QSet<size_t> hashes = {qHash(otherChecksum, 0), qHash(sampleVerse(), 0)};
    EXPECT_EQ(hashes.size(), 2);

    SourceProvenance later = sampleProvenance();
    // One second's difference in retrieval time is enough to make two provenances unequal.
    later.retrievedAt = later.retrievedAt.addSecs(1);
    EXPECT_NE(later, sampleProvenance());
}

TEST(BibleRecordsJsonTest, SourceIdentityIsDatasetAtVersion)
{
    BibleSourceInfo source = sampleSource();
    EXPECT_EQ(source.id(), QStringLiteral("oshb.wlc.text@2.2"));
    // An empty version still leaves the separator, and an @ within the dataset ID is kept as it
    // is: a@b, then @, then nothing gives a@b@.
    source.sourceVersion.clear();
    source.datasetID = QStringLiteral("a@b");
    EXPECT_EQ(source.id(), QStringLiteral("a@b@"));
    // Being active is a state of the source and not part of its identity: switching it off keeps
    // the id but makes the records unequal.
    BibleSourceInfo inactive = sampleSource();
    inactive.isActive = false;
    EXPECT_EQ(inactive.id(), sampleSource().id());
    EXPECT_NE(inactive, sampleSource());
}

} // namespace
} // namespace BibleKit
