/*
 * Sorts five-digit Greek numbers by their last digit: a final 0 marks one of Strong's own, any
 * other digit one beyond them.
 */
#include "BibleKit/Domain/StrongNumbers.h"

#include <QRegularExpression>

namespace BibleKit::StrongNumbers {
namespace {

bool isExtendedGreek(const QString& number)
{
    static const QRegularExpression form(QStringLiteral("^G[0-9]{5}$"));
    return form.match(number).hasMatch();
}

} // namespace

// "G07250" becomes "G0725"; other forms, and an absent number, come back unchanged.
std::optional<QString> strongsOwn(const std::optional<QString>& number)
{
    if (number && isExtendedGreek(*number) && number->endsWith(u'0'))
        return number->chopped(1);
    return number;
}

bool isBeyondStrongs(const QString& number)
{
    return isExtendedGreek(number) && !number.endsWith(u'0');
}

} // namespace BibleKit::StrongNumbers
