// How a reader of Strong's Greek dictionary reads an entry's sense: the derivation and the
// definition are one text, whose leading clauses of origin ("of uncertain affinity", "from
// G575 and G1209") come before the sense and whose sense often starts inside the derivation
// ("a deity, especially … the supreme Divinity" of θεός).
#pragma once

#include <QChar>
#include <QString>

namespace BibleKit::StrongsGreekSense {

// A cross-reference to another entry inside a text, by its number: marks `referenceStart`
// and `referenceEnd` around the digits, so that it is told apart from the words.
constexpr QChar referenceStart = QChar(0xE000);
constexpr QChar referenceEnd = QChar(0xE001);

struct Reading {
    // The clauses that give the word's meaning, "; "-joined; when the entry has no clause
    // but of origin, its whole text.
    QString sense;
    // The clauses of origin before the sense; empty when there are none.
    QString origin;
};

// The derivation and the definition, each flattened to single-spaced text with marked
// references; a parenthesis left open in a clause is closed at its end and one closed without
// being opened is dropped.
Reading read(const QString& derivation, const QString& definition);

} // namespace BibleKit::StrongsGreekSense
