/*
 * Prepares the two digest cards, newsletters then actions, as plain values made from the metrics,
 * the digest and the generating and available flags. Titles, texts and symbols are derived from
 * those values on request. The status is worked out in one place, and both its text and its symbol
 * follow from it.
 */
#include "Inbox/VelmoDigestCardContent.h"

#include "Platform/Core/CountPhrase.h"

namespace {

// Like the two helpers below, this returns the word without the number, because a card keeps its
// counts and labels in separate fields.
QString unreadWord(qint64 count)
{
    return CountPhrase::word(count, QStringLiteral("não lida"), QStringLiteral("não lidas"));
}

QString analyzedWord(qint64 count)
{
    return CountPhrase::word(count, QStringLiteral("analisada"), QStringLiteral("analisadas"));
}

QString newTodayWord(qint64 count)
{
    return CountPhrase::word(count, QStringLiteral("nova hoje"), QStringLiteral("novas hoje"));
}

} // namespace

// The initialisers are positional, so their order must follow the declaration of the fields. The
// counts swap roles between cards: unread is the primary number for newsletters and the secondary
// one for actions, whose primary is today's new ones. An absent digest gives hasDigest false, and
// an empty selectedKind equals neither kind, so no card is selected.
std::array<VelmoDigestCardContent, 2> VelmoDigestCardContent::board(
    const InboxSummaryMetrics& metrics, const std::optional<Assistant::VelmoInboxDigest>& digest,
    bool isGenerating, bool available, std::optional<InboxSummaryKind> selectedKind)
{
    // Only emptiness counts: a text of white space is a text.
    return {{
        {InboxSummaryKind::newsletters, InboxSummaryKinds::tint(InboxSummaryKind::newsletters),
         InboxSummaryKinds::titleColor(InboxSummaryKind::newsletters), metrics.unreadNewsletters,
         unreadWord(metrics.unreadNewsletters), metrics.newslettersAnalyzed,
         analyzedWord(metrics.newslettersAnalyzed), digest && !digest->news.isEmpty(), isGenerating,
         available, selectedKind == InboxSummaryKind::newsletters},
        {InboxSummaryKind::actions, InboxSummaryKinds::tint(InboxSummaryKind::actions),
         InboxSummaryKinds::titleColor(InboxSummaryKind::actions), metrics.actionsToday,
         newTodayWord(metrics.actionsToday), metrics.unreadActions,
         unreadWord(metrics.unreadActions), digest && !digest->velmo.isEmpty(), isGenerating,
         available, selectedKind == InboxSummaryKind::actions},
    }};
}

QString VelmoDigestCardContent::title() const
{
    return InboxSummaryKinds::title(kind);
}

QString VelmoDigestCardContent::systemImage() const
{
    return InboxSummaryKinds::systemImage(kind);
}

// The order sets the priority: a card that is generating says so even when `available` is false,
// and an unavailable one says so even when it has a digest. The digest decides between the last
// two states.
VelmoDigestCardContent::Status VelmoDigestCardContent::status() const
{
    if (isGenerating)
        return Status::generating;
    if (!available)
        return Status::unavailable;
    return hasDigest ? Status::ready : Status::noNewText;
}

QString VelmoDigestCardContent::statusText() const
{
    switch (status()) {
    case Status::generating:
        return QStringLiteral("Atualizando resumo");
    case Status::ready:
        return QStringLiteral("Pronto para leitura");
    case Status::noNewText:
        return QStringLiteral("Sem texto novo; referências disponíveis");
    case Status::unavailable:
        break;
    }
    // Serves the unavailable state, which leaves the switch by its break, and gives the function a
    // return on every path.
    return QStringLiteral("IA indisponível; números locais atualizados");
}

// No symbol is given while generating, so a caller must handle the empty optional.
std::optional<QString> VelmoDigestCardContent::statusSymbol() const
{
    switch (status()) {
    case Status::generating:
        return std::nullopt;
    case Status::ready:
        return QStringLiteral("checkmark.circle.fill");
    case Status::noNewText:
        return QStringLiteral("tray");
    case Status::unavailable:
        break;
    }
    return QStringLiteral("info.circle");
}

QString VelmoDigestCardContent::formatted(qsizetype value, const QLocale& locale)
{
    // The cast picks one exact overload, since qsizetype differs in its underlying type between
    // platforms. The locale adds its digit grouping: 1234 is "1.234" in Brazilian Portuguese.
    return locale.toString(qlonglong(value));
}

// Joins the title and both counts with their labels, as in "title, 3 não lidas, 12 analisadas".
// The numbers are written without digit grouping, unlike those from formatted(), and the status is
// not part of the label.
QString VelmoDigestCardContent::accessibilityLabel() const
{
    return title() + QStringLiteral(", ") + QString::number(primaryValue) + u' ' + primaryLabel +
           QStringLiteral(", ") + QString::number(secondaryValue) + u' ' + secondaryLabel;
}
