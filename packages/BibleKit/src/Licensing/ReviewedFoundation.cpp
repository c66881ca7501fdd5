// The dataset versions whose content licences were reviewed for the corpus. Versions and digests
// are those of the artefacts the corpus build imports: a dataset kept as one file is pinned by
// that file's SHA-256, one kept as many files by the SHA-256 of its folder's SHA256SUMS list,
// which names every file with its own digest. A reviewed version with no artefact in hand keeps
// its record with no approved digest, so no corpus can declare it.
#include "BibleKit/Licensing/LicenseRegistry.h"

#include <QTimeZone>

namespace BibleKit {
namespace {

// This string and the next are filled in along with the program's other globals, whose order
// across source files is not fixed. The registry copies them when it is first built and keeps
// those copies, so reviewedFoundation() should not be called from another file's global
// initialiser, where they could still be empty.
const QString ccBy = QStringLiteral("https://creativecommons.org/licenses/by/4.0/");
// The link and the licence id are separate arguments of each row and nothing compares them. Moving
// a row from "CC-BY-4.0" to "CC-BY-SA-4.0" means changing both, or the record would name one
// licence and point to another. Rows under the Brazilian 3.0 licence write out their own link.
const QString ccBySa = QStringLiteral("https://creativecommons.org/licenses/by-sa/4.0/");

// Counts seconds, not milliseconds: a millisecond value would still give a valid date, but one
// tens of thousands of years ahead. The zone is given as UTC so that the recorded moment reads the
// same whatever the machine's local zone is.
QDateTime reviewedAtSeconds(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

// Makes a full record out of one row of the table below. The ids, version and digest are plain
// ASCII and come as C strings; the display name, attribution and note come as QString because they
// may hold accents and long dashes, which a Latin-1 reading of UTF-8 source bytes would garble.
// The policy is not a parameter, so a dataset that may not be bundled cannot be entered through
// this function.
LicenseRecord reviewed(const char* datasetID, const char* sourceVersion, const char* sourceID,
                       const QString& displayName, const char* licenseID, const QString& licenseURL,
                       const QString& attribution, const char* digest, qint64 reviewedAt,
                       const QString& reviewNote)
{
    QSet<QString> digests;
    // An empty digest must leave the set empty. Were "" inserted, a manifest with an empty
    // checksum would match it and pass the artefact check in LicenseRegistry. The pointer is read
    // without a null test, so a row with no digest passes "" and not nullptr.
    if (*digest)
        digests.insert(QString::fromLatin1(digest));
    // Most of these arguments are strings, so two in the wrong order would still compile. The
    // dataset id and version form the lookup key; the source id takes no part in it and may
    // repeat, as "openscriptures.oshb" does for both the Hebrew text and its morphology. Letter
    // case in a digest does not matter, since the record's constructor lowers it.
    return LicenseRecord(QString::fromLatin1(datasetID), QString::fromLatin1(sourceVersion),
                         QString::fromLatin1(sourceID), displayName, LicensePolicy::bundledAllowed,
                         QString::fromLatin1(licenseID), QUrl(licenseURL), attribution, digests,
                         reviewedAtSeconds(reviewedAt), reviewNote);
}

// The table behind the registry. Row order has no effect, but the pair of dataset and version must
// be unique, or building the registry ends the process. A dataset may appear at several versions,
// each with its own review. Two datasets may also share a digest: the "oshb" rows do, because one
// artefact carries both a public-domain text and a CC BY morphology, and each part needs its own
// record and attribution.
QList<LicenseRecord> reviewedDatasetVersions()
{
    // The texts named here serve two rows each where two versions of a dataset are listed, so an
    // edit changes both records. What belongs to one version, such as its digest, review time and
    // note, is written in the row itself.
    const QString bpm = QStringLiteral("Biblia Portuguesa Mundial");
    // Stored in both records of this dataset as it stands; a credit that applied to one version
    // alone would have to be moved into that row.
    const QString bpmAttribution =
        QStringLiteral("Biblia Portuguesa Mundial (BPM), Public Domain, via eBible.org");
    const QString bpmLicense = QStringLiteral("https://ebible.org/porbrbsl/copyright.htm");
    const QString web = QStringLiteral("World English Bible");
    const QString webAttribution =
        QStringLiteral("World English Bible, Public Domain, via eBible.org");
    // Used by only one of the two rows for this text. The other was taken from a different
    // package, "eng-web", and points to that package's page, so the two links are not to be
    // merged.
    const QString webLicense = QStringLiteral("https://ebible.org/engwebp/copyright.htm");
    return {
        reviewed(
            "ebible.porbrbsl.text", "2026-07-23", "ebible.porbrbsl", bpm, "Public-Domain",
            bpmLicense, bpmAttribution, "", 1786870800,
            QStringLiteral(
                "The translation page and packaged copyright file identify the work as Public Domain.")),
        reviewed(
            "ebible.engwebp.text", "2025-03-09", "ebible.engwebp", web, "Public-Domain",
            QStringLiteral("https://ebible.org/eng-web/copyright.htm"), webAttribution,
            "9ebc4c550d87aac04e55613938b81fc5884c113759ffa124df518213e08a9384", 1786888800,
            QStringLiteral(
                "eBible's eng-web package, of which the 66 canonical books are imported. The official page declares the text Public Domain. World English Bible is a trademark; the import changes markup only and does not rewrite the wording.")),
        reviewed(
            "ebible.porbrbsl.text", "2026-08-19", "ebible.porbrbsl", bpm, "Public-Domain",
            bpmLicense, bpmAttribution, "", 1787718551,
            QStringLiteral(
                "The packaged copyright page identifies the 2026-08-19 source text as Public Domain.")),
        reviewed(
            "ebible.engwebp.text", "2026-08-26", "ebible.engwebp", web, "Public-Domain", webLicense,
            webAttribution, "", 1787718551,
            QStringLiteral(
                "The official packaged page declares the text Public Domain; the WEB name remains a trademark.")),
        reviewed(
            "ebible.porbr2018.text", "2025.1.0", "ebible.porbr2018", QStringLiteral("Bíblia Livre"),
            "CC-BY-3.0-BR", QStringLiteral("https://creativecommons.org/licenses/by/3.0/br/"),
            QStringLiteral(
                "Bíblia Livre (BLIVRE), © Diego Santos, Mario Sérgio e Marco Teles, CC BY 3.0 Brasil, via sites.google.com/site/biblialivre"),
            "24fd1a4b36e726f4f164384e034482828e203bce93fc664c3e1e63fb729db4b8", 1787718551,
            QStringLiteral(
                "The official copyright page permits sharing and redistribution with attribution and change disclosure. Only USFM markup is transformed.")),
        reviewed(
            "ebible.porbr2018.corrections", "2025.1.0-1", "ebible.porbr2018.corrections",
            QStringLiteral("Bíblia Livre — correção de Marcos 5:19"), "CC-BY-3.0-BR",
            QStringLiteral("https://creativecommons.org/licenses/by/3.0/br/"),
            QStringLiteral(
                "Bíblia Livre (BLIVRE), © Diego Santos, Mario Sérgio e Marco Teles, CC BY 3.0 Brasil, via sites.google.com/site/biblialivre"),
            "6f73a8c0cc30be24f611506ed9571bcabd3369999b6d991981a8333fe1eaa0d5", 1798502400,
            QStringLiteral(
                "The derived Mark of the 2025.1.0 text with the one verse marker its converter lost put back; the change is disclosed, the licence is the text's own.")),
        reviewed(
            "oshb.wlc.text", "2.2", "openscriptures.oshb",
            QStringLiteral("Westminster Leningrad Codex text"), "Public-Domain",
            QStringLiteral("https://openscriptures.github.io/morphhb/index.html"),
            QStringLiteral("Open Scriptures Hebrew Bible Project; WLC text"),
            "0b11ddad55e9bdabe2e58e8117f5cf1958b38bce1caeb34f241ad4e42d43f9b4", 1786849200,
            QStringLiteral(
                "Official OSHB sources state that the WLC text remains in the Public Domain.")),
        reviewed(
            "oshb.lemma-morphology", "2.2", "openscriptures.oshb",
            QStringLiteral("OSHB lemma and morphology"), "CC-BY-4.0", ccBy,
            QStringLiteral(
                "Original work of the Open Scriptures Hebrew Bible available at https://github.com/openscriptures/morphhb"),
            "0b11ddad55e9bdabe2e58e8117f5cf1958b38bce1caeb34f241ad4e42d43f9b4", 1786849200,
            QStringLiteral(
                "Repository README and LICENSE state CC BY 4.0 for lemma and morphology.")),
        reviewed(
            "unfoldingword.ugnt", "0.27", "unfoldingword.ugnt",
            QStringLiteral("unfoldingWord Greek New Testament"), "CC-BY-SA-4.0", ccBySa,
            QStringLiteral(
                "The original work by unfoldingWord is available from https://www.unfoldingword.org/ugnt"),
            "1baf9c5db4e8ed07da68fa2de9dc940a836924f972729680f15d5b19b9325307", 1786870800,
            QStringLiteral(
                "Version 0.27 is CC BY-SA 4.0. Textual values are preserved, but the SQLite and versification transformation is marked as modified; derived records remain CC BY-SA 4.0 and must not imply trademark endorsement.")),
        reviewed(
            "stepbible.tbesg", "5de0a47f35f0fc13dfe1430d104e5db8a4285f9c", "stepbible.data",
            QStringLiteral("STEPBible Translators Brief Lexicon for Greek"), "CC-BY-4.0", ccBy,
            QStringLiteral(
                "STEPBible Translators Brief Lexicon (TBESG). Data created by www.STEPBible.org based on work at Tyndale House Cambridge. CC BY 4.0"),
            "a3063331c21d5ae3b540c5ef8d2b54374dc47300ca57501ccf92e35d40b5ceb1", 1787624400,
            QStringLiteral(
                "The pinned TBESG file expressly permits inclusion and reformatting under CC BY 4.0 with attribution and change notes.")),
        reviewed(
            "openbible.cross-references", "2026-02-23", "openbible.info.cross-references",
            QStringLiteral("OpenBible.info Cross References"), "CC-BY-4.0", ccBy,
            QStringLiteral(
                "OpenBible.info Bible Cross References, CC BY 4.0, https://www.openbible.info/labs/cross-references/"),
            "fb642bbc1329d7aa527c89ca7baabad5083e88aff2ea5aec16c9c9288bffa972", 1787650647,
            QStringLiteral(
                "The official page and snapshot header identify the cross-reference graph as CC BY 4.0. The downloaded TSV contains references, ranges, and vote values only; no ESV quotation is redistributed.")),
        reviewed(
            "ubs.greek-dictionary", "1.1-6b52941c608be7f15c07aaaf658d007239dc886b",
            "ubsicap.open-license", QStringLiteral("UBS Greek New Testament Dictionary 1.1"),
            "CC-BY-SA-4.0", ccBySa,
            QStringLiteral(
                "UBS Dictionary of New Testament Greek, © United Bible Societies, 2023. Adapted from Semantic Dictionary of Biblical Greek: © United Bible Societies 2018-2023, which is adapted from Greek-English Lexicon of the New Testament: Based on Semantic Domains, Eds. J P Louw, Eugene Albert Nida © United Bible Societies 1988, 1989. CC BY-SA 4.0"),
            "c700b505ae88e435d8d83c3a56b5b54d561798c6d692993c0ff98a53cba44d3a", 1787718551,
            QStringLiteral(
                "Pinned UBS open-license dictionary JSON. Records are normalized into attributed SQLite evidence and remain CC BY-SA 4.0.")),
        reviewed(
            "ubs.hebrew-dictionary-pt", "0.9.4-a15a96cfaa4ca18a6c0339016645ba1e534db3c8",
            "ubsicap.open-license", QStringLiteral("UBS Hebrew Dictionary 0.9.4 — Português"),
            "CC-BY-SA-4.0", ccBySa,
            QStringLiteral(
                "UBS Dictionary of Biblical Hebrew © United Bible Societies, 2023. Adapted from Semantic Dictionary of Biblical Hebrew © 2000-2023 United Bible Societies. Portuguese edition 0.9.4. CC BY-SA 4.0"),
            "0adc746908cc4c919fb64fcda1980a8c15ca44844ba9df423f8456b3bdb4b176", 1787718551,
            QStringLiteral(
                "Pinned Portuguese UBS dictionary JSON. Records are normalized into attributed SQLite evidence and remain CC BY-SA 4.0.")),
        reviewed(
            "macula.greek", "453876a98c049b08b54375918d04ead2a3d879e7", "clear-bible.macula-greek",
            QStringLiteral("MACULA Greek"), "CC-BY-4.0", ccBy,
            QStringLiteral("MACULA Greek by Clear Bible, CC BY 4.0. The Greek New Testament: SBL Edition, Copyright 2010 Logos Bible Software and the Society of Biblical Literature"), "3843a09d45a744d07444187c5b45704ef337bd87f0691647f7b4b68cf8495417", 1787718551, QStringLiteral("Pinned TSV. The lexical-domain columns and the columns of the MARBLE semantic-domain classification, which carry separate provenance, are excluded; only the reviewed CC field subset is transformed.")),
        reviewed(
            "macula.hebrew", "0f11e13a65641c47a9c02a16c6a2d2617569a02f",
            "clear-bible.macula-hebrew", QStringLiteral("MACULA Hebrew"), "CC-BY-4.0", ccBy,
            QStringLiteral("MACULA Hebrew by Clear Bible, CC BY 4.0"),
            "28300e981405d1189643f13d28057705763ea60537307522d218d07c34824594", 1787718551,
            QStringLiteral(
                "Pinned TSV derived from the lowfat XML. SDBH and lexical-domain columns used by permission are excluded; only the reviewed CC field subset is transformed.")),
        reviewed(
            "unfoldingword.en-tn", "v84-c70cb37c38f0282e4dfc91cf514220148a7be555",
            "unfoldingword.en-tn", QStringLiteral("unfoldingWord Translation Notes — English"),
            "CC-BY-SA-4.0", ccBySa,
            QStringLiteral(
                "The original work by unfoldingWord is available from https://www.unfoldingword.org/utn"),
            "5a0945ca188418ade491540938e52b594b2930c2a0461cddcf0ffc45b67fa4fb", 1787718551,
            QStringLiteral(
                "Immutable v84 archive. Markdown is converted to plain attributed evidence; the derivative does not use unfoldingWord trademarks.")),
        reviewed(
            "aquifer.open-study-notes-pt", "v2025-10-24", "bibleaquifer.open-study-notes",
            QStringLiteral("Aquifer Open Study Notes — Português"), "CC-BY-SA-4.0", ccBySa,
            QStringLiteral(
                "Aquifer Open Study Notes, adaptation of Tyndale Open Study Notes © 2019 Tyndale House Publishers, CC BY-SA 4.0"),
            "16665303d98dc6a8b64f3b3e58ac88994ad8f1479496c1b05d6019ef4267282f", 1787718551,
            QStringLiteral(
                "Official Portuguese release asset and digest. HTML is transformed to plain attributed evidence and remains CC BY-SA 4.0.")),
        reviewed(
            "strongs.greek-dictionary", "1.4-0acd2f251c2d35ff8db2dece4e0593979d3ac223",
            "openscriptures.strongs", QStringLiteral("Strong's Dictionary of Greek Words"),
            "Public-Domain", QStringLiteral("https://github.com/openscriptures/strongs"),
            QStringLiteral(
                "Strong's Dictionary of Greek Words (1890), public domain; XML by Ulrik Petersen"),
            "39e33c9e061aa9618fc74fb2f5e4ed795fa453748308dcb6c9f91335e56e6de9", 1798502400,
            QStringLiteral(
                "The file's own prologue: \"Public Domain -- Copy Freely\". The senses (derivation and definition), Greek forms, transliterations and King James renderings are imported; nothing else of the entries.")),
        reviewed(
            "stepbible.tbesh-open-fields", "b86d26cdb1f51729e73b5b4eb7f7ccadc5dfba39",
            "stepbible.data", QStringLiteral("STEPBible TBESH — Tyndale-authored fields"),
            "CC-BY-4.0", ccBy,
            QStringLiteral(
                "STEPBible Translators Brief Lexicon (TBESH). Data created by www.STEPBible.org based on work at Tyndale House Cambridge. CC BY 4.0"),
            "464dccadd95fd8620dd05fa0d7a4caba58ec3c4d5db3ebf38e43d046ca25b591", 1787718551,
            QStringLiteral(
                "The Meaning column, derived from the Abridged BDB, a lexicon of separate provenance, is explicitly excluded. Only columns identified by the pinned source as Tyndale-created or factual mappings are imported.")),
    };
}

} // namespace

// Gives every caller the same registry. The reference stays valid until the program's statics are
// destroyed, so callers need not copy it, and being const it offers them no way to add or alter a
// record at run time.
const LicenseRegistry& LicenseRegistry::reviewedFoundation()
{
    // Built on the first call, not at program start, and only once even if several threads arrive
    // together. A repeated id in the table therefore shows itself here, when the constructor stops
    // the process, and not when the table is compiled.
    static const LicenseRegistry registry(reviewedDatasetVersions());
    return registry;
}

// Names the exact versions accepted for the conservative store profile. It is written out by hand
// and not derived from the records, so a new row in the table above does not enter that profile by
// itself: until its id is added here, or given as a written approval, the profile refuses it. The
// other two profiles do not consult this set.
const QSet<QString>& LicenseRegistry::appStoreConservativeAllowlist()
{
    static const QSet<QString> allowlist = {
        QStringLiteral("ebible.porbrbsl.text@2026-07-23"),
        QStringLiteral("ebible.porbrbsl.text@2026-08-19"),
        QStringLiteral("ebible.engwebp.text@2025-03-09"),
        QStringLiteral("ebible.engwebp.text@2026-08-26"),
        QStringLiteral("ebible.porbr2018.text@2025.1.0"),
        QStringLiteral("ebible.porbr2018.corrections@2025.1.0-1"),
        QStringLiteral("oshb.wlc.text@2.2"),
        QStringLiteral("oshb.lemma-morphology@2.2"),
        QStringLiteral("unfoldingword.ugnt@0.27"),
        QStringLiteral("stepbible.tbesg@5de0a47f35f0fc13dfe1430d104e5db8a4285f9c"),
        QStringLiteral("openbible.cross-references@2026-02-23"),
        QStringLiteral("ubs.greek-dictionary@1.1-6b52941c608be7f15c07aaaf658d007239dc886b"),
        QStringLiteral("ubs.hebrew-dictionary-pt@0.9.4-a15a96cfaa4ca18a6c0339016645ba1e534db3c8"),
        QStringLiteral("macula.greek@453876a98c049b08b54375918d04ead2a3d879e7"),
        QStringLiteral("macula.hebrew@0f11e13a65641c47a9c02a16c6a2d2617569a02f"),
        QStringLiteral("unfoldingword.en-tn@v84-c70cb37c38f0282e4dfc91cf514220148a7be555"),
        QStringLiteral("aquifer.open-study-notes-pt@v2025-10-24"),
        QStringLiteral("stepbible.tbesh-open-fields@b86d26cdb1f51729e73b5b4eb7f7ccadc5dfba39"),
        QStringLiteral("strongs.greek-dictionary@1.4-0acd2f251c2d35ff8db2dece4e0593979d3ac223"),
    };
    // Handed out as a const reference to the one shared set. An approval meant for a single
    // decision goes in through writtenApprovalRecordIDs, which is checked beside this set and
    // leaves it unchanged.
    return allowlist;
}

} // namespace BibleKit
