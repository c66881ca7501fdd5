#include "Inbox/LocalCategoryRules.h"

#include "Model/Common/SearchFolding.h"
#include "Platform/Core/WordCharacter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace LocalCategoryRules {

namespace {

QString foldedLower(const QString& text)
{
    return SearchFolding::folded(text).toLower();
}

// The scalar at `index` and how many UTF-16 units it takes.
std::pair<char32_t, qsizetype> scalarAt(QStringView text, qsizetype index)
{
    const QChar first = text[index];
    if (first.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(first, text[index + 1]), 2};
    return {first.unicode(), 1};
}

// The scalar that ends just before `index`.
char32_t scalarBefore(QStringView text, qsizetype index)
{
    const QChar last = text[index - 1];
    if (last.isLowSurrogate() && index >= 2 && text[index - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[index - 2], last);
    return last.unicode();
}

// The words of a text: its maximal runs of letters, marks and digits.
template <class Visit> void forEachWord(QStringView text, Visit&& visit)
{
    qsizetype start = -1;
    for (qsizetype index = 0; index < text.size();) {
        const auto [scalar, length] = scalarAt(text, index);
        if (Platform::isWordCharacter(scalar)) {
            if (start < 0)
                start = index;
        } else if (start >= 0) {
            if (visit(text.sliced(start, index - start)))
                return;
            start = -1;
        }
        index += length;
    }
    if (start >= 0)
        visit(text.sliced(start));
}

struct Term {
    QString text; // folded
    int rank;     // the index of its category in the order of the lists
};

// A term of one word matches exactly the words equal to it; a term that holds a space or a
// hyphen is looked for as text, with no word character right before or after it.
struct Terms {
    // One-word terms that start with an ASCII character, by that character, so that a word is
    // compared with the few terms that can equal it; every other term is a phrase.
    std::array<std::vector<Term>, 128> wordsByFirst;
    std::vector<Term> phrases;
    std::vector<EmailCategory> categories;

    std::optional<int> rankOfWord(QStringView word) const
    {
        const char16_t first = word.front().unicode();
        if (first >= wordsByFirst.size())
            return std::nullopt;
        for (const Term& term : wordsByFirst[first]) {
            if (term.text == word)
                return term.rank;
        }
        return std::nullopt;
    }
};

bool hasWholeOccurrence(QStringView text, QStringView phrase)
{
    for (qsizetype at = text.indexOf(phrase); at >= 0; at = text.indexOf(phrase, at + 1)) {
        const qsizetype end = at + phrase.size();
        const bool before = at == 0 || !Platform::isWordCharacter(scalarBefore(text, at));
        const bool after =
            end == text.size() || !Platform::isWordCharacter(scalarAt(text, end).first);
        if (before && after)
            return true;
    }
    return false;
}

const Terms& terms()
{
    static const Terms built = [] {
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
        Terms terms;
        for (const auto& [category, list] : written) {
            const int rank = int(terms.categories.size());
            terms.categories.push_back(category);
            for (const QString& term : list) {
                const QString folded = foldedLower(term);
                bool oneWord = true;
                forEachWord(folded, [&](QStringView word) {
                    oneWord = word.size() == folded.size();
                    return true;
                });
                if (oneWord && folded.front().unicode() < terms.wordsByFirst.size())
                    terms.wordsByFirst[folded.front().unicode()].push_back({folded, rank});
                else
                    terms.phrases.push_back({folded, rank});
            }
        }
        return terms;
    }();
    return built;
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
    const Terms& known = terms();
    int best = int(known.categories.size());
    for (const Term& phrase : known.phrases) {
        if (phrase.rank < best && hasWholeOccurrence(text, phrase.text))
            best = phrase.rank;
    }
    forEachWord(text, [&](QStringView word) {
        if (const auto rank = known.rankOfWord(word))
            best = std::min(best, *rank);
        return best == 0;
    });
    if (best < int(known.categories.size()))
        return known.categories[size_t(best)];
    return from.contains(u'@') ? EmailCategory::personal : EmailCategory::other;
}

} // namespace LocalCategoryRules
