// The one HTML shape the application writes for a note (a title heading, then one block per
// line of the body) and the test of whether a note's HTML is simple enough to rewrite. Pure.
#pragma once

#include "Notes/Records/NotesError.h"

#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

namespace NoteHtmlText {

// The most UTF-8 bytes of trimmed title and body a note may hold.
inline constexpr qsizetype contentByteLimit = 1'000'000;

// Refused with invalidContent for a blank title, a title over several lines, or more than
// 1,000,000 UTF-8 bytes of trimmed title and body.
Platform::Result<QString, NotesError> html(const QString& title, const QString& body);
bool isBasicHTML(const QString& html);

// What the editor shows as a note's body: its plain text without the first line when that
// line is the title, CR LF read as LF.
QString editorBody(const QString& plainText, const QString& title);

// Trimmed of white space and line breaks at both ends.
QString trimmed(const QString& text);
// Equal under Unicode canonical equivalence, case kept.
bool canonicallyEqual(const QString& left, const QString& right);

} // namespace NoteHtmlText
