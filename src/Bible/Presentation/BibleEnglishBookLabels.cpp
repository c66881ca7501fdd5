/*
 * Chooses the book picker's label from a fixed English table or from the book's own names. The
 * table is kept as constant UTF-16 literals, which all() turns into a hash of strings keyed by
 * book id. bookPickerLabel consults that hash only when the selected translation is English, and
 * falls back to the book when the id is not there.
 */
#include "Bible/Presentation/BibleEnglishBookLabels.h"

namespace BibleEnglishBookLabels {

namespace {

// Plain pointers to literals let the table be constexpr. Each string must end in a null, since
// fromUtf16 is called without a length and reads up to it.
struct Row {
    const char16_t* id;
    const char16_t* name;
    const char16_t* abbreviation;
};

// Ids must be unique and spelled exactly as in BibleBook::id, case included. A repeated id would
// silently replace the earlier row in the hash. The row order is lost there too, so all() cannot
// be used to list the books in sequence.
constexpr Row rows[] = {
    {u"GEN", u"Genesis", u"Gen"},
    {u"EXO", u"Exodus", u"Ex"},
    {u"LEV", u"Leviticus", u"Lev"},
    {u"NUM", u"Numbers", u"Num"},
    {u"DEU", u"Deuteronomy", u"Deut"},
    {u"JOS", u"Joshua", u"Josh"},
    {u"JDG", u"Judges", u"Jg"},
    {u"RUT", u"Ruth", u"Ru"},
    {u"1SA", u"1 Samuel", u"1Sa"},
    {u"2SA", u"2 Samuel", u"2Sa"},
    {u"1KI", u"1 Kings", u"1Ki"},
    {u"2KI", u"2 Kings", u"2Ki"},
    {u"1CH", u"1 Chronicles", u"1Ch"},
    {u"2CH", u"2 Chronicles", u"2Ch"},
    {u"EZR", u"Ezra", u"Ezr"},
    {u"NEH", u"Nehemiah", u"Neh"},
    {u"EST", u"Esther", u"Est"},
    {u"JOB", u"Job", u"Job"},
    {u"PSA", u"Psalms", u"Ps"},
    {u"PRO", u"Proverbs", u"Prov"},
    {u"ECC", u"Ecclesiastes", u"Eccl"},
    {u"SNG", u"Song of Solomon", u"Song"},
    {u"ISA", u"Isaiah", u"Isa"},
    {u"JER", u"Jeremiah", u"Jer"},
    {u"LAM", u"Lamentations", u"Lam"},
    {u"EZK", u"Ezekiel", u"Ezek"},
    {u"DAN", u"Daniel", u"Dan"},
    {u"HOS", u"Hosea", u"Hos"},
    {u"JOL", u"Joel", u"Joel"},
    {u"AMO", u"Amos", u"Am"},
    {u"OBA", u"Obadiah", u"Ob"},
    {u"JON", u"Jonah", u"Jon"},
    {u"MIC", u"Micah", u"Mic"},
    {u"NAM", u"Nahum", u"Nah"},
    {u"HAB", u"Habakkuk", u"Hab"},
    {u"ZEP", u"Zephaniah", u"Zeph"},
    {u"HAG", u"Haggai", u"Hag"},
    {u"ZEC", u"Zechariah", u"Zech"},
    {u"MAL", u"Malachi", u"Mal"},
    {u"MAT", u"Matthew", u"Mt"},
    {u"MRK", u"Mark", u"Mk"},
    {u"LUK", u"Luke", u"Lk"},
    {u"JHN", u"John", u"Jn"},
    {u"ACT", u"Acts", u"Ac"},
    {u"ROM", u"Romans", u"Rom"},
    {u"1CO", u"1 Corinthians", u"1Co"},
    {u"2CO", u"2 Corinthians", u"2Co"},
    {u"GAL", u"Galatians", u"Gal"},
    {u"EPH", u"Ephesians", u"Eph"},
    {u"PHP", u"Philippians", u"Php"},
    {u"COL", u"Colossians", u"Col"},
    {u"1TH", u"1 Thessalonians", u"1Th"},
    {u"2TH", u"2 Thessalonians", u"2Th"},
    {u"1TI", u"1 Timothy", u"1Ti"},
    {u"2TI", u"2 Timothy", u"2Ti"},
    {u"TIT", u"Titus", u"Tit"},
    {u"PHM", u"Philemon", u"Phm"},
    {u"HEB", u"Hebrews", u"Heb"},
    {u"JAS", u"James", u"Jas"},
    {u"1PE", u"1 Peter", u"1Pe"},
    {u"2PE", u"2 Peter", u"2Pe"},
    {u"1JN", u"1 John", u"1Jn"},
    {u"2JN", u"2 John", u"2Jn"},
    {u"3JN", u"3 John", u"3Jn"},
    {u"JUD", u"Jude", u"Jud"},
    {u"REV", u"Revelation", u"Rev"},
};

} // namespace

const QHash<QString, BibleEnglishBookLabel>& all()
{
    // The lambda runs once, even if several threads make the first call together, and the returned
    // reference stays valid after that.
    static const QHash<QString, BibleEnglishBookLabel> table = [] {
        QHash<QString, BibleEnglishBookLabel> made;
        for (const Row& row : rows)
            made.insert(QString::fromUtf16(row.id),
                        {QString::fromUtf16(row.name), QString::fromUtf16(row.abbreviation)});
        return made;
    }();
    return table;
}

QString bookPickerLabel(const BibleKit::BibleBook& book,
                        const std::optional<BibleKit::BibleTranslation>& selectedTranslation)
{
    // With no translation selected the test stops before reading the language code. The code is
    // lower-cased first, so "EN-GB" becomes "en-gb" and passes.
    const bool isEnglish =
        selectedTranslation && selectedTranslation->languageCode.toLower().startsWith(u"en");
    if (isEnglish) {
        const auto found = all().constFind(book.id);
        if (found != all().cend())
            return found->name + QStringLiteral(" (") + found->abbreviation + u')';
    }
    // Reached with no translation, with one in another language, or with an English one whose book
    // id has no row.
    return book.name + QStringLiteral(" (") + book.shortName + u')';
}

} // namespace BibleEnglishBookLabels
