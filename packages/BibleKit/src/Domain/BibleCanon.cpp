/*
 * Resolves the many ways of writing a Bible book's name to one book code, and lists the 66 books
 * in order. Everything derives from one constant table: the book list is built from it once, and
 * so are two lookup tables, one keyed by names as written and one by folded names. A name is
 * turned into a key, tried as written, then folded, and the resulting code is looked up in the
 * book list. Both are built on first use and never change afterwards, so the references handed out
 * stay valid.
 */
#include "BibleKit/Domain/BibleCanon.h"

#include "BibleKit/Domain/BibleTextFolding.h"

#include <QHash>

namespace BibleKit::BibleCanon {
namespace {

// One book's row; its place in the array becomes the book's order. The id, testament and aliases
// are read as Latin-1 but name and shortName as UTF-8, so accented letters belong only in those
// two.
struct CanonRow {
    const char* id;
    const char* name;
    const char* shortName;
    const char* testament;
    qint64 chapterCount;
    // Folded aliases that name this book, separated by spaces.
    const char* aliases;
};

// The Protestant order, the Portuguese names as the Bíblia Livre heads its books; each name and
// abbreviation answers too, with or without its accents.
constexpr CanonRow canonRows[] = {
    {"GEN", "Gênesis", "Gn", "OT", 50, "GEN GE GN GENESIS"},
    {"EXO", "Êxodo", "Êx", "OT", 40, "EXOD EXO EX EXODO"},
    {"LEV", "Levítico", "Lv", "OT", 27, "LEV LV LEVITICO"},
    {"NUM", "Números", "Nm", "OT", 36, "NUM NM NUMEROS"},
    {"DEU", "Deuteronômio", "Dt", "OT", 34, "DEUT DEU DT DEUTERONOMIO"},
    {"JOS", "Josué", "Js", "OT", 24, "JOSH JOS JS JOSUE"},
    {"JDG", "Juízes", "Jz", "OT", 21, "JUDG JDG JZ JUIZES"},
    {"RUT", "Rute", "Rt", "OT", 4, "RUTH RUT RT RUTE"},
    {"1SA", "1 Samuel", "1Sm", "OT", 31, "1SAM 1SA"},
    {"2SA", "2 Samuel", "2Sm", "OT", 24, "2SAM 2SA"},
    {"1KI", "1 Reis", "1Rs", "OT", 22, "1KGS 1KI"},
    {"2KI", "2 Reis", "2Rs", "OT", 25, "2KGS 2KI"},
    {"1CH", "1 Crônicas", "1Cr", "OT", 29, "1CHR 1CH"},
    {"2CH", "2 Crônicas", "2Cr", "OT", 36, "2CHR 2CH"},
    {"EZR", "Esdras", "Ed", "OT", 10, "EZRA EZR"},
    {"NEH", "Neemias", "Ne", "OT", 13, "NEH"},
    {"EST", "Ester", "Et", "OT", 10, "ESTH EST"},
    {"JOB", "Jó", "Jó", "OT", 42, ""},
    {"PSA", "Salmos", "Sl", "OT", 150, "PS PSA PSALMS SALMOS"},
    {"PRO", "Provérbios", "Pv", "OT", 31, "PROV PRO"},
    {"ECC", "Eclesiastes", "Ec", "OT", 12, "ECCL ECC"},
    {"SNG", "Cantares", "Ct", "OT", 8, "SONG SNG"},
    {"ISA", "Isaías", "Is", "OT", 66, "ISA"},
    {"JER", "Jeremias", "Jr", "OT", 52, "JER"},
    {"LAM", "Lamentações", "Lm", "OT", 5, "LAM"},
    {"EZK", "Ezequiel", "Ez", "OT", 48, "EZEK EZK"},
    {"DAN", "Daniel", "Dn", "OT", 12, "DAN"},
    {"HOS", "Oseias", "Os", "OT", 14, "HOS"},
    {"JOL", "Joel", "Jl", "OT", 3, "JOEL JOL"},
    {"AMO", "Amós", "Am", "OT", 9, "AMOS AMO"},
    {"OBA", "Obadias", "Ob", "OT", 1, "OBAD OBA"},
    {"JON", "Jonas", "Jn", "OT", 4, "JONAH JON"},
    {"MIC", "Miqueias", "Mq", "OT", 7, "MIC"},
    {"NAM", "Naum", "Na", "OT", 3, "NAH NAM"},
    {"HAB", "Habacuque", "Hc", "OT", 3, "HAB"},
    {"ZEP", "Sofonias", "Sf", "OT", 3, "ZEPH ZEP"},
    {"HAG", "Ageu", "Ag", "OT", 2, "HAG"},
    {"ZEC", "Zacarias", "Zc", "OT", 14, "ZECH ZEC"},
    {"MAL", "Malaquias", "Ml", "OT", 4, "MAL"},
    {"MAT", "Mateus", "Mt", "NT", 28, "MATT MAT MT"},
    {"MRK", "Marcos", "Mc", "NT", 16, "MARK MRK MC"},
    {"LUK", "Lucas", "Lc", "NT", 24, "LUKE LUK LC"},
    {"JHN", "João", "Jo", "NT", 21, "JOHN JHN JOAO JO"},
    {"ACT", "Atos", "At", "NT", 28, "ACTS ACT"},
    {"ROM", "Romanos", "Rm", "NT", 16, "ROM"},
    {"1CO", "1 Coríntios", "1Co", "NT", 16, "1COR 1CO"},
    {"2CO", "2 Coríntios", "2Co", "NT", 13, "2COR 2CO"},
    {"GAL", "Gálatas", "Gl", "NT", 6, "GAL"},
    {"EPH", "Efésios", "Ef", "NT", 6, "EPH"},
    {"PHP", "Filipenses", "Fp", "NT", 4, "PHIL PHP"},
    {"COL", "Colossenses", "Cl", "NT", 4, "COL"},
    {"1TH", "1 Tessalonicenses", "1Ts", "NT", 5, "1THESS 1TH"},
    {"2TH", "2 Tessalonicenses", "2Ts", "NT", 3, "2THESS 2TH"},
    {"1TI", "1 Timóteo", "1Tm", "NT", 6, "1TIM 1TI"},
    {"2TI", "2 Timóteo", "2Tm", "NT", 4, "2TIM 2TI"},
    {"TIT", "Tito", "Tt", "NT", 3, "TIT TITUS"},
    {"PHM", "Filemom", "Fm", "NT", 1, "PHLM PHM"},
    {"HEB", "Hebreus", "Hb", "NT", 13, "HEB"},
    {"JAS", "Tiago", "Tg", "NT", 5, "JAS"},
    {"1PE", "1 Pedro", "1Pe", "NT", 5, "1PET 1PE"},
    {"2PE", "2 Pedro", "2Pe", "NT", 3, "2PET 2PE"},
    {"1JN", "1 João", "1Jo", "NT", 5, "1JOHN 1JN"},
    {"2JN", "2 João", "2Jo", "NT", 1, "2JOHN 2JN"},
    {"3JN", "3 João", "3Jo", "NT", 1, "3JOHN 3JN"},
    {"JUD", "Judas", "Jd", "NT", 1, "JUDE JUD"},
    {"REV", "Apocalipse", "Ap", "NT", 22, "REV APOCALIPSE"},
};

// Upper case with spaces and full stops removed, the accents kept or folded away.
QString key(const QString& name, bool folds)
{
    // Both the table entries made from names and the names looked up pass through here, so the two
    // sides always agree: "1 Sm." and "1sm" both give "1SM". A change here changes what every
    // lookup accepts.
    QString text = folds ? BibleTextFolding::folded(name) : name;
    text.remove(u' ');
    text.remove(u'.');
    return text.toUpper();
}

// Two tables are needed because folding loses a distinction: Job's "Jó" and John's "Jo" both fold
// to "JO".
struct AliasTables {
    // The names and abbreviations as written, accents and all: "JÓ" is Job.
    QHash<QString, QString> written;
    // Folded: the listed aliases first, then each name and abbreviation an alias has not
    // taken ("JO" stays John's, so Job answers to "Jó" and "Job").
    QHash<QString, QString> folded;
};

const AliasTables& aliasTables()
{
    // A function-local static is built once, on the first call, even when several threads arrive
    // together.
    static const AliasTables tables = [] {
        AliasTables made;
        for (const CanonRow& row : canonRows) {
            const QString id = QString::fromLatin1(row.id);
            // Aliases go in as they stand, without key(), so each must already be upper case,
            // unaccented and free of full stops, or no lookup will find it. An alias listed under
            // two books would go to the later row.
            for (const QString& alias :
                 QString::fromLatin1(row.aliases).split(u' ', Qt::SkipEmptyParts))
                made.folded.insert(alias, id);
        }
        // Runs once all aliases are in, so a listed alias wins over a name that folds to the same
        // key. Job's "Jó" folds to "JO", finds John's alias there and is left out. Between two
        // names that fold alike, the earlier row would keep the key.
        for (const CanonRow& row : canonRows) {
            const QString id = QString::fromLatin1(row.id);
            for (const char* name : {row.name, row.shortName}) {
                made.written.insert(key(QString::fromUtf8(name), false), id);
                const QString folded = key(QString::fromUtf8(name), true);
                if (!made.folded.contains(folded))
                    made.folded.insert(folded, id);
            }
        }
        return made;
    }();
    return tables;
}

} // namespace

const QList<BibleBook>& protestant66()
{
    static const QList<BibleBook> books = [] {
        QList<BibleBook> list;
        list.reserve(std::size(canonRows));
        qint64 order = 0;
        for (const CanonRow& row : canonRows) {
            // The order counts from 1: Genesis gets 1 and Apocalipse 66. Inserting or moving a row
            // renumbers the books after it.
            list.append({QString::fromLatin1(row.id), QString::fromUtf8(row.name),
                         QString::fromUtf8(row.shortName), QString::fromLatin1(row.testament),
                         ++order, row.chapterCount});
        }
        return list;
    }();
    return books;
}

// Never fails: a name that neither table knows comes back as its own folded key, so a caller that
// needs a real book must use book(). The code "JOB" relies on this, since its row lists no
// aliases: both lookups miss and the key "JOB" is returned, which is the id itself.
QString canonicalBookID(const QString& name)
{
    const AliasTables& tables = aliasTables();
    // The written form must be tried first. "Jó" gives the key "JÓ" and finds Job here; folded
    // first, it would become "JO" and find John.
    if (const auto written = tables.written.constFind(key(name, false));
        written != tables.written.constEnd())
        return *written;
    const QString folded = key(name, true);
    return tables.folded.value(folded, folded);
}

// The fallback code of an unknown name equals no id in the list, so the scan runs out and the
// result is absent.
std::optional<BibleBook> book(const QString& name)
{
    const QString code = canonicalBookID(name);
    for (const BibleBook& candidate : protestant66()) {
        if (candidate.id == code)
            return candidate;
    }
    return std::nullopt;
}

// Counts the keys of the folded table only: the listed aliases plus the folded names and
// abbreviations that were still free.
qsizetype aliasCount()
{
    return aliasTables().folded.size();
}

} // namespace BibleKit::BibleCanon
