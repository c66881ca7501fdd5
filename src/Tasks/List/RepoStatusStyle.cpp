/*
 * Maps stored state texts to an icon, a colour and a label. The check-run functions first reduce
 * the text to one of four kinds and then switch on it, so the three always agree on what a text
 * means. The pull-request functions compare the text directly. An unknown text falls through to a
 * neutral look, and its label is the text itself.
 */
#include "Tasks/List/RepoStatusStyle.h"

#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

using DesignSystem::AdaptiveColor;
using DesignSystem::SemanticColor;

namespace {

enum class ChecksKind { success, failure, pending, other };

// Two texts, "failure" and "error", share one kind, so they look and read the same. "Success" with
// a capital letter is already `other`.
ChecksKind checksKind(const QString& state)
{
    if (state == u"success")
        return ChecksKind::success;
    if (state == u"failure" || state == u"error")
        return ChecksKind::failure;
    if (state == u"pending")
        return ChecksKind::pending;
    return ChecksKind::other;
}

} // namespace

namespace RepoStatusStyle {

QString checksIcon(const QString& checksState)
{
    // The switch names every kind and has no default, so a compiler that warns about unhandled
    // enumeration values can point at a newly added one. The `other` case leaves the switch for
    // the return below.
    switch (checksKind(checksState)) {
    case ChecksKind::success:
        return QStringLiteral("checkmark.circle.fill");
    case ChecksKind::failure:
        return QStringLiteral("xmark.circle.fill");
    case ChecksKind::pending:
        return QStringLiteral("timer");
    case ChecksKind::other:
        break;
    }
    return QStringLiteral("circle");
}

AdaptiveColor checksColor(const QString& checksState)
{
    switch (checksKind(checksState)) {
    case ChecksKind::success:
        return SemanticColor::success();
    case ChecksKind::failure:
        return SemanticColor::danger();
    case ChecksKind::pending:
        return SemanticColor::warning();
    case ChecksKind::other:
        break;
    }
    return DesignSystem::SystemColor::secondaryLabel();
}

QString checksLabel(const QString& checksState)
{
    switch (checksKind(checksState)) {
    case ChecksKind::success:
        return QStringLiteral("checks OK");
    case ChecksKind::failure:
        return QStringLiteral("checks falharam");
    case ChecksKind::pending:
        return QStringLiteral("checks rodando");
    case ChecksKind::other:
        break;
    }
    // An unknown state such as "queued" is shown untranslated, and an empty one gives an empty
    // label.
    return checksState;
}

// The texts tested here and in prLabel() are the same three; a new state has to be added to both,
// or it gets a label with a neutral colour, or the reverse.
AdaptiveColor prColor(const QString& pullRequestState)
{
    if (pullRequestState == u"open")
        return SemanticColor::success();
    if (pullRequestState == u"merged")
        return SemanticColor::purple();
    if (pullRequestState == u"closed")
        return SemanticColor::danger();
    return DesignSystem::SystemColor::secondaryLabel();
}

QString prLabel(const QString& pullRequestState)
{
    if (pullRequestState == u"open")
        return QStringLiteral("PR aberto");
    if (pullRequestState == u"merged")
        return QStringLiteral("PR merged");
    if (pullRequestState == u"closed")
        return QStringLiteral("PR fechado");
    return pullRequestState;
}

} // namespace RepoStatusStyle
