#include "Inbox/LocalCategoryRules.h"

#include "Model/Common/SearchFolding.h"

#include <utility>
#include <vector>

namespace LocalCategoryRules {

namespace {

QString foldedLower(const QString& text)
{
    return SearchFolding::folded(text).toLower();
}

bool isWordCharacter(char32_t scalar)
{
    switch (QChar::category(scalar)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// The scalar that ends just before `index`, and the one that starts at it.
char32_t scalarBefore(const QString& text, qsizetype index)
{
    const QChar last = text[index - 1];
    if (last.isLowSurrogate() && index >= 2 && text[index - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[index - 2], last);
    return last.unicode();
}

char32_t scalarAt(const QString& text, qsizetype index)
{
    const QChar first = text[index];
    if (first.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[index + 1]);
    return first.unicode();
}

using TermList = std::pair<EmailCategory, QStringList>;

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
                foldedTerms.push_back(foldedLower(term));
            foldedTerms.removeDuplicates();
            folded.emplace_back(category, foldedTerms);
        }
        return folded;
    }();
    return lists;
}

} // namespace

bool containsWholeTerm(const QString& text, const QString& term)
{
    if (term.isEmpty() || text.isEmpty())
        return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(term, from);
        if (at < 0)
            return false;
        const qsizetype end = at + term.size();
        const bool boundaryBefore = at == 0 || !isWordCharacter(scalarBefore(text, at));
        const bool boundaryAfter = end == text.size() || !isWordCharacter(scalarAt(text, end));
        if (boundaryBefore && boundaryAfter)
            return true;
        from = end;
    }
}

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
        for (const QString& term : terms) {
            if (containsWholeTerm(text, term))
                return category;
        }
    }
    return from.contains(u'@') ? EmailCategory::personal : EmailCategory::other;
}

} // namespace LocalCategoryRules
