// The toolbox the dataset importers share: delimited lines and header rows, Markdown and HTML
// to plain text, shortening, the Bible references the datasets write, and stable identifiers
// hashed from a record's key fields. Pure functions; what cannot be parsed gives an empty text
// or no value and the importer decides whether to skip the row.
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/BibleReferenceSpan.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace BibleKit::BibleAcademicImportUtilities {

// Quote-aware: a doubled quotation mark inside quotes is one mark; fields are not trimmed.
QStringList fields(const QString& line, QChar delimiter);
// Trimmed column name to 0-based index; of two columns with one name the first wins.
QHash<QString, qsizetype> headerMap(const QStringList& headerFields);
// The trimmed field, or an empty text for a missing column or a short row.
QString value(const QString& column, const QStringList& rowFields,
              const QHash<QString, qsizetype>& header);
// Literal "\n" and "\r" texts and every white-space run become one space; trimmed.
QString collapsed(const QString& text);
// Collapsed, and cut to `maximum` characters with "…" appended when longer.
QString bounded(const QString& text, qsizetype maximum);
QString plainTextFromMarkdown(const QString& markdown);
QString plainTextFromHTML(const QString& html);
// The prefix, "." and the first 24 hexadecimal digits of the SHA-256 of the components joined
// with U+001F.
QString stableID(const QString& prefix, const QStringList& components);
// "GEN 1:1", "JHN 3:16", "GEN 1:1!3".
std::optional<BibleReference> parseUSFMReference(const QString& text);
// "3:16", "1:1-5", "1:30-2:3"; none for introductions. Never crosses into another book.
std::optional<BibleReferenceSpan> parseChapterVerseSpan(const QString& bookID,
                                                        const QString& value);
// The first nine digits are book (1-66), chapter and verse, three digits each.
std::optional<BibleReference> parseUBSReferenceCode(const QString& code);
// Cuts at every newline character (CR LF as one) and drops the empty pieces.
QStringList lines(const QString& text);

} // namespace BibleKit::BibleAcademicImportUtilities
