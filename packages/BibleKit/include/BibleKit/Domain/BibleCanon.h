// The built-in Protestant canon of 66 books and the folding of book names and aliases (English
// and Portuguese names and abbreviations, with or without accents, spaces and full stops) into
// a book code. Compiled in, built once on first use, immutable afterwards.
#pragma once

#include "BibleKit/Domain/BibleBook.h"

#include <QList>
#include <QString>

#include <optional>

namespace BibleKit::BibleCanon {

// GEN (order 1) to REV (order 66).
const QList<BibleBook>& protestant66();

// Removes spaces and full stops and upper-cases; a book's name or abbreviation as written
// ("Jó") gives its code, else the text with case and diacritics folded is looked up among the
// aliases, the names and the abbreviations ("Jo" and "Joao" are John); any other text comes
// back in that folded upper-case form. Never fails.
QString canonicalBookID(const QString& name);

// The book whose code is canonicalBookID(name).
std::optional<BibleBook> book(const QString& name);

// How many folded aliases, names and abbreviations the table holds.
qsizetype aliasCount();

} // namespace BibleKit::BibleCanon
