/*
 * Derives all that the detail column shows from one selection fixed at construction. Nothing is
 * cached: tiles, blocks and rows are built anew on each call, so a changed summary needs a new
 * model. The kind picks the wording, the counters and the row category. Both ways of opening a
 * link check isolation first and then go through the opener in the services.
 */
#include "Inbox/InboxSummaryDetailModel.h"

#include "Inbox/InboxInlineMarkdown.h"
#include "Inbox/InboxPresentation.h"
#include "Inbox/InboxReadingParser.h"
#include "Model/Common/DateFormatting.h"
#include "Platform/Core/AppLocale.h"
#include "Platform/Core/CountPhrase.h"

InboxSummaryDetailModel::InboxSummaryDetailModel(InboxSummarySelection selection, Services services)
    : m_selection(std::move(selection)), m_services(std::move(services))
{
}

namespace {

bool isNewsletters(const InboxSummarySelection& selection)
{
    return selection.kind == InboxSummaryKind::newsletters;
}

} // namespace

QString InboxSummaryDetailModel::title() const
{
    return InboxSummaryKinds::title(m_selection.kind);
}

QString InboxSummaryDetailModel::systemImage() const
{
    return InboxSummaryKinds::systemImage(m_selection.kind);
}

InboxSummaryDetailModel::Fact InboxSummaryDetailModel::origin() const
{
    // The second text names the three categories that InboxSummaryMetrics counts as actions; the
    // two have to change together.
    return {QStringLiteral("Origem"),
            isNewsletters(m_selection) ? QStringLiteral("Newsletters recentes da Inbox")
                                       : QStringLiteral("E-mails de ação, reunião e financeiro")};
}

InboxSummaryDetailModel::Fact InboxSummaryDetailModel::period() const
{
    // The time is unset when the selection was made without a digest, so it is tested before it is
    // read.
    if (!m_selection.generatedAt)
        return {QStringLiteral("Período"), QStringLiteral("Resumo diário")};
    return {QStringLiteral("Gerado"),
            formattedPTBR(*m_selection.generatedAt, DateStyle::abbreviated, TimeStyle::shortened,
                          m_services.zone)};
}

QString InboxSummaryDetailModel::readingHeading() const
{
    return isNewsletters(m_selection) ? QStringLiteral("Notícias")
                                      : QStringLiteral("Orientação do Velmo");
}

QString InboxSummaryDetailModel::listHeading() const
{
    return isNewsletters(m_selection) ? QStringLiteral("Newsletters analisadas")
                                      : QStringLiteral("Itens que pedem atenção");
}

QList<InboxSummaryDetailModel::Tile> InboxSummaryDetailModel::tiles() const
{
    const QLocale locale = Platform::AppLocale::locale();
    const auto tile = [&](qsizetype value, const QString& singular, const QString& plural) {
        return Tile{locale.toString(qlonglong(value)), CountPhrase::word(value, singular, plural)};
    };
    const QString unread = QStringLiteral("não lida");
    const QString unreadPlural = QStringLiteral("não lidas");
    const QString analyzed = QStringLiteral("analisada");
    const QString analyzedPlural = QStringLiteral("analisadas");
    // The metrics hold the counters of both kinds; only those of the open kind become tiles.
    // Newsletters have two and actions three, because "today" is counted for actions alone.
    const InboxSummaryMetrics& metrics = m_selection.metrics;
    if (isNewsletters(m_selection))
        return {tile(metrics.unreadNewsletters, unread, unreadPlural),
                tile(metrics.newslettersAnalyzed, analyzed, analyzedPlural)};
    return {tile(metrics.actionsToday, QStringLiteral("nova hoje"), QStringLiteral("novas hoje")),
            tile(metrics.unreadActions, unread, unreadPlural),
            tile(metrics.actionsAnalyzed, analyzed, analyzedPlural)};
}

QList<InboxReadingBlock> InboxSummaryDetailModel::blocks() const
{
    // No digest means empty Markdown and so no blocks, the case missingContentText() is for.
    return InboxReadingParser::parse(m_selection.markdown);
}

QString InboxSummaryDetailModel::missingContentText()
{
    // clang-format off
    return QStringLiteral("O conteúdo completo ainda não está disponível. As referências analisadas aparecem abaixo.");
    // clang-format on
}

QList<InboxSummaryDetailModel::Row> InboxSummaryDetailModel::rows() const
{
    QList<Row> rows;
    for (const InboxMessage& message : m_selection.references) {
        Row row;
        row.message = message;
        // The newsletter rows were chosen with the set of known newsletter senders, which this
        // model does not have. Asking the message alone could give another category, so the kind
        // decides.
        row.category =
            isNewsletters(m_selection) ? EmailCategory::newsletter : message.localCategory();
        row.subject = InboxPresentation::subjectText(message.subject);
        row.sender = InboxPresentation::senderDisplayName(message.from);
        row.link = message.providerLink();
        // The link stays in an isolated row, which lets the view show it disabled with a reason. A
        // row without a link gets no reason.
        if (row.link && isIsolated())
            row.disabledReason = InboxPresentation::isolationText();
        rows.push_back(row);
    }
    return rows;
}

bool InboxSummaryDetailModel::openLink(const QUrl& url) const
{
    // Links in the text come from the digest, so the inline policy has to accept each one before
    // the opener sees it.
    if (isIsolated() || !InboxInlineMarkdown::allowsOpening(url) || !m_services.open)
        return false;
    return m_services.open(url);
}

bool InboxSummaryDetailModel::openMessage(const Row& row) const
{
    // Isolation is tested again because the row keeps its link. The inline policy is not asked
    // here: the link is expected to come from rows(), which takes it from providerLink().
    if (isIsolated() || !row.link || !m_services.open)
        return false;
    return m_services.open(*row.link);
}
