/*
 * Maps save phases, log actors, history kinds and pull-request states to the symbols and
 * Portuguese texts the inspector shows. The functions are pure and keep no state. Stored strings
 * go through actorOf or kindOf first, and the resulting enum then picks the symbol or label, so an
 * unreadable value still gets a drawable row.
 */
#include "Tasks/Detail/TaskDetailTexts.h"

#include "Model/Common/RawValueEnum.h"

namespace TaskDetailTexts {

SaveIndicator saveIndicator(TaskDetailSaveState::Phase phase, bool hasInvalidDateDraft)
{
    using Phase = TaskDetailSaveState::Phase;
    const QString warningSymbol = QStringLiteral("exclamationmark.triangle.fill");
    // Checked before the phase because a rejected draft is not part of what was saved: with phase
    // saved and an invalid date, the indicator warns "Não salvo" instead of showing "Salvo".
    if (hasInvalidDateDraft)
        return {SaveIndicator::Look::symbol, warningSymbol, QStringLiteral("Não salvo"), true,
                QStringLiteral("Data ou hora inválida; rascunho não salvo")};
    switch (phase) {
    case Phase::idle:
        return {SaveIndicator::Look::text,
                {},
                QStringLiteral("—"),
                false,
                QStringLiteral("Verificando salvamento")};
    case Phase::pending:
    case Phase::saving:
        return {SaveIndicator::Look::progress,
                {},
                QStringLiteral("Salvando"),
                false,
                QStringLiteral("Salvando neste computador")};
    case Phase::saved:
        return {SaveIndicator::Look::symbol, QStringLiteral("checkmark.circle.fill"),
                QStringLiteral("Salvo"), false, QStringLiteral("Salvo neste computador")};
    // Leaves the switch for the return below, which also serves a phase value outside the
    // enumerators.
    case Phase::failed:
        break;
    }
    return {SaveIndicator::Look::symbol, warningSymbol, QStringLiteral("Não salvo"), true,
            QStringLiteral("Alterações não salvas")};
}

LogActor actorOf(const QString& rawValue)
{
    // fromRaw gives no value for text that matches no actor, and the fallback then applies.
    return fromRaw<LogActor>(rawValue).value_or(LogActor::system);
}

IssueLogKind kindOf(const QString& rawValue)
{
    return fromRaw<IssueLogKind>(rawValue).value_or(IssueLogKind::note);
}

QString actorSymbol(LogActor actor)
{
    switch (actor) {
    case LogActor::user:
        return QStringLiteral("person.crop.circle.fill");
    case LogActor::system:
        return QStringLiteral("gearshape.fill");
    // The planner and the assistant share this symbol; only actorLabel tells them apart.
    case LogActor::aiPlanner:
    case LogActor::assistant:
        return QStringLiteral("sparkles");
    case LogActor::aiAttribution:
        return QStringLiteral("wand.and.stars");
    }
    // Reached only by a value outside the enumerators, which is drawn like the system actor;
    // actorLabel ends with the same fallback.
    return QStringLiteral("gearshape.fill");
}

QString actorLabel(LogActor actor)
{
    switch (actor) {
    case LogActor::user:
        return QStringLiteral("Você");
    case LogActor::system:
        return QStringLiteral("Orv-Velmo");
    case LogActor::aiPlanner:
        return QStringLiteral("IA - Planejador");
    case LogActor::aiAttribution:
        return QStringLiteral("IA - Atribuição");
    case LogActor::assistant:
        return QStringLiteral("IA - Assistente");
    }
    return QStringLiteral("Orv-Velmo");
}

QString kindSymbol(IssueLogKind kind)
{
    switch (kind) {
    case IssueLogKind::created:
        return QStringLiteral("plus.circle");
    case IssueLogKind::statusChanged:
        return QStringLiteral("arrow.left.arrow.right.circle");
    case IssueLogKind::trackedTime:
        return QStringLiteral("clock.badge.checkmark");
    case IssueLogKind::manualTime:
        return QStringLiteral("timer");
    case IssueLogKind::attributionChanged:
        return QStringLiteral("link.circle");
    // A note takes the final return, so it shares its symbol with a value that no case matches.
    case IssueLogKind::note:
        break;
    }
    return QStringLiteral("text.bubble");
}

QString pullRequestBadgeText(const QString& state)
{
    if (state == QLatin1String("open"))
        return QStringLiteral("PR aberto");
    if (state == QLatin1String("merged"))
        return QStringLiteral("PR merged");
    if (state == QLatin1String("closed"))
        return QStringLiteral("PR fechado");
    // The comparisons are exact and case-sensitive, so "open" becomes "PR aberto" while "Open" is
    // returned unchanged, and an empty state gives an empty text.
    return state;
}

} // namespace TaskDetailTexts
