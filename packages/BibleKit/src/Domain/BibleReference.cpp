/*
 * Writes Bible references as text and reads them back from loosely written input. parse() treats
 * full stops, colons and spaces alike, takes the last two pieces as chapter and verse, and joins
 * all the earlier ones into the book name for BibleCanon. It never sets a subverse.
 */
#include "BibleKit/Domain/BibleReference.h"

#include "BibleKit/Domain/BibleCanon.h"

#include <QRegularExpression>
#include <QStringList>

namespace BibleKit {
namespace {

// ASCII digits with an optional sign, within 64 bits.
std::optional<qint64> referenceNumber(const QString& piece)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(piece).hasMatch())
        return std::nullopt;
    // A number too large for 64 bits clears this flag and is refused. Zero and negative numbers
    // pass.
    bool ok = false;
    const qint64 number = piece.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace

BibleReference::BibleReference(const QString& bookID, qint64 chapter, qint64 verse,
                               std::optional<QString> subverse)
    : bookID(bookID.toUpper()), chapter(chapter), verse(verse), subverse(std::move(subverse))
{
}

QString BibleReference::stableID() const
{
    QString id = bookID + u'.' + QString::number(chapter) + u'.' + QString::number(verse);
    if (subverse)
        id += u'.' + *subverse;
    return id;
}

QString BibleReference::compactLabel() const
{
    // The subverse follows the verse directly, as in "GEN 1:1a", where stableID() gives
    // "GEN.1.1.a".
    return bookID + u' ' + QString::number(chapter) + u':' + QString::number(verse) +
           subverse.value_or(QString());
}

std::optional<BibleReference> BibleReference::parse(const QString& text)
{
    QString joined = text.trimmed();
    joined.replace(u':', u'.');
    joined.replace(u' ', u'.');
    // "1 João 3:16" splits into "1", "João", "3" and "16", so the book becomes "1João". Repeated
    // separators leave no empty pieces.
    const QStringList pieces = joined.split(u'.', Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return std::nullopt;
    const std::optional<qint64> chapter = referenceNumber(pieces.at(pieces.size() - 2));
    const std::optional<qint64> verse = referenceNumber(pieces.last());
    if (!chapter || !verse)
        return std::nullopt;
    const QString book = pieces.mid(0, pieces.size() - 2).join(QString());
    return BibleReference(BibleCanon::canonicalBookID(book), *chapter, *verse);
}

} // namespace BibleKit
