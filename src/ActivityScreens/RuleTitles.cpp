/*
 * Turns enumeration values into fixed Portuguese titles and supplies the locale-dependent number
 * text and name order used beside them. None of the functions keeps state, apart from one shared
 * collator.
 */
#include "ActivityScreens/RuleTitles.h"

#include <QCollator>
#include <QLocale>

QString matchOperatorTitle(MatchOperator matchOperator)
{
    switch (matchOperator) {
    case MatchOperator::contains:
        return QStringLiteral("Contém");
    case MatchOperator::equals:
        return QStringLiteral("Igual a");
    case MatchOperator::atLeast:
        return QStringLiteral("Pelo menos");
    case MatchOperator::atMost:
        return QStringLiteral("No máximo");
    }
    // Reached only by a value that matches no case, such as a number cast to the enumeration; the
    // title is then a null string.
    return {};
}

QString attributionMethodTitle(AttributionMethod method)
{
    switch (method) {
    case AttributionMethod::manualTimer:
        return QStringLiteral("Cronômetro manual");
    case AttributionMethod::activeTask:
        return QStringLiteral("Tarefa ativa");
    case AttributionMethod::calendarMatch:
        return QStringLiteral("Reuniões e Eventos");
    case AttributionMethod::deterministicRule:
        return QStringLiteral("Regra");
    case AttributionMethod::contextContinuity:
        return QStringLiteral("Continuidade");
    case AttributionMethod::aiInference:
        return QStringLiteral("IA");
    case AttributionMethod::unassigned:
        return QStringLiteral("Não atribuído");
    }
    return {};
}

QString twoDecimals(double value)
{
    return QLocale().toString(value, 'f', 2);
}

bool localizedCaseInsensitiveLess(const QString& a, const QString& b)
{
    // Built on the first call and reused, since sorting compares many pairs. Names differing only
    // in case compare as equal, so neither is less.
    static const QCollator collator = [] {
        QCollator made;
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return collator.compare(a, b) < 0;
}
