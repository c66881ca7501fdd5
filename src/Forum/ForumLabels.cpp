/*
 * Maps forum enum values to the Portuguese words, symbol names and tones that label them. Each
 * function depends on its arguments alone, so calls need no order and share no state. In the
 * switches the last enumerator just breaks, and the return after the switch serves both it and a
 * value that matches no case, so a result always comes back. Having no default lets a compiler
 * that checks switches point out an enumerator added later.
 */
#include "Forum/ForumLabels.h"

namespace ForumLabels {

Badge category(ForumCategory category)
{
    switch (category) {
    case ForumCategory::bug:
        return {QStringLiteral("Bug"), QStringLiteral("exclamationmark.triangle.fill"),
                Tone::danger};
    case ForumCategory::suggestion:
        return {QStringLiteral("Sugestão"), QStringLiteral("lightbulb"), Tone::info};
    case ForumCategory::praise:
        return {QStringLiteral("Elogio"), QStringLiteral("checkmark.circle"), Tone::success};
    case ForumCategory::other:
        break;
    }
    return {QStringLiteral("Outro"), QStringLiteral("bubble.left"), Tone::neutral};
}

Badge authorBadge(ForumBadgeState badge)
{
    // Whatever is not officialVelmo gets "Mantenedor", so a caller asks only for an author who
    // should carry a badge.
    if (badge == ForumBadgeState::officialVelmo)
        return {QStringLiteral("Velmo oficial"), QStringLiteral("bubble.left.and.bubble.right"),
                Tone::glory};
    return {QStringLiteral("Mantenedor"), QStringLiteral("medal"), Tone::info};
}

QString sort(ForumSort sort)
{
    switch (sort) {
    case ForumSort::recent:
        return QStringLiteral("Recentes");
    case ForumSort::mostDiscussed:
        return QStringLiteral("Mais discutidos");
    case ForumSort::mostSupported:
        break;
    }
    return QStringLiteral("Mais apoiados");
}

QString reportReason(ForumReportReason reason)
{
    switch (reason) {
    case ForumReportReason::harassment:
        return QStringLiteral("Assédio");
    case ForumReportReason::hateSpeech:
        return QStringLiteral("Discurso de ódio");
    case ForumReportReason::threatOrViolence:
        return QStringLiteral("Ameaça ou violência");
    case ForumReportReason::inappropriateSexualContent:
        return QStringLiteral("Conteúdo sexual impróprio");
    case ForumReportReason::spam:
        return QStringLiteral("Spam");
    case ForumReportReason::scam:
        return QStringLiteral("Golpe ou fraude");
    case ForumReportReason::privateInformation:
        return QStringLiteral("Informação privada");
    case ForumReportReason::severeDisrespect:
        return QStringLiteral("Desrespeito grave");
    case ForumReportReason::other:
        break;
    }
    return QStringLiteral("Outro");
}

QString reactionDisabledReason(bool contentStands)
{
    // Content that no longer stands decides first, whatever the session may do. With true the text
    // blames the session without checking it, so ask only when the button is already off.
    return contentStands ? QStringLiteral("Entre na sua conta para reagir a esta publicação")
                         : QStringLiteral("Conteúdo excluído ou moderado não recebe reações");
}

QString reactionWord(ForumReactionType type)
{
    return type == ForumReactionType::support ? QStringLiteral("Curtir") : QStringLiteral("Útil");
}

QString reactionSymbol(ForumReactionType type, bool isSelected)
{
    // Selection changes only the thumb, filled when selected; useful keeps one symbol. This tests
    // for useful while reactionWord tests for support, so a further type would pair "Útil" with
    // the thumb.
    if (type == ForumReactionType::useful)
        return QStringLiteral("checkmark.seal");
    return isSelected ? QStringLiteral("hand.thumbsup.fill") : QStringLiteral("hand.thumbsup");
}

} // namespace ForumLabels
