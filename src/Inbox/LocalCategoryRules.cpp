#include "Inbox/LocalCategoryRules.h"

#include "Model/Common/SearchFolding.h"

#include <QRegularExpression>
#include <utility>
#include <vector>

namespace LocalCategoryRules {

namespace {

QString foldedLower(const QString& text)
{
    return SearchFolding::folded(text).toLower();
}

// Each category's terms as one expression: any of them with no letter, mark or digit right
// before or after it. One search per category keeps thousands of messages within a frame.
using TermList = std::pair<EmailCategory, QRegularExpression>;

const std::vector<TermList>& termLists()
{
    static const std::vector<TermList> lists = [] {
        const std::vector<std::pair<EmailCategory, QStringList>> written{
            {EmailCategory::finance,
             {"invoice", "receipt", "payment", "boleto", "nota fiscal", "fatura", "pagamento",
              "pix"}},
            {EmailCategory::meeting,
             {"calendar", "invite", "meet", "zoom", "teams", "reuniao", "reunião", "convite",
              "agenda"}},
            {EmailCategory::action,
             {"todo", "action", "acao", "ação", "pendente", "aprovar", "review", "revisar",
              "responder", "urgente"}},
            {EmailCategory::newsletter,
             {"newsletter", "digest", "weekly", "unsubscribe", "boletim", "novidades"}},
            {EmailCategory::system,
             {"no-reply", "noreply", "security", "alert", "codigo", "código", "code", "verificacao",
              "verificação", "verifique"}},
        };
        std::vector<TermList> folded;
        for (const auto& [category, terms] : written) {
            QStringList foldedTerms;
            for (const QString& term : terms)
                foldedTerms.push_back(QRegularExpression::escape(foldedLower(term)));
            foldedTerms.removeDuplicates();
            QRegularExpression pattern(QStringLiteral("(?<![\\p{L}\\p{M}\\p{N}])(?:") +
                                       foldedTerms.join(u'|') +
                                       QStringLiteral(")(?![\\p{L}\\p{M}\\p{N}])"));
            pattern.optimize();
            folded.emplace_back(category, std::move(pattern));
        }
        return folded;
    }();
    return lists;
}

} // namespace

EmailCategory categoryOf(const QStringList& labelIds, const QString& from, const QString& subject,
                         const QString& snippet)
{
    const auto hasLabel = [&labelIds](QLatin1StringView label) {
        return std::any_of(labelIds.begin(), labelIds.end(), [label](const QString& id) {
            return id.compare(label, Qt::CaseInsensitive) == 0;
        });
    };
    if (hasLabel(QLatin1StringView("CATEGORY_PROMOTIONS")) ||
        hasLabel(QLatin1StringView("CATEGORY_UPDATES")))
        return EmailCategory::newsletter;
    if (hasLabel(QLatin1StringView("CATEGORY_SOCIAL")) ||
        hasLabel(QLatin1StringView("CATEGORY_FORUMS")))
        return EmailCategory::personal;
    const QString text = foldedLower(from + u' ' + subject + u' ' + snippet);
    for (const auto& [category, terms] : termLists()) {
        if (terms.match(text).hasMatch())
            return category;
    }
    return from.contains(u'@') ? EmailCategory::personal : EmailCategory::other;
}

} // namespace LocalCategoryRules
