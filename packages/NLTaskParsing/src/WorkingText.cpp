#include "WorkingText.h"

#include "NLTaskParsing/TextFolding.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <string_view>

namespace NLTaskParsing {
namespace {

// Decimal digits as ICU's \d sees them, whatever their script.
bool containsDigit(QStringView text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](uint codePoint) { return u_isdigit(static_cast<UChar32>(codePoint)); });
}

} // namespace

WorkingText::WorkingText(const QString& sentence)
    : m_text(sentence.normalized(QString::NormalizationForm_C)), m_folded(foldCase(m_text)),
      m_hasDigit(containsDigit(m_text))
{
}

bool WorkingText::mayMatch(const CaptureRule& rule) const
{
    if (rule.needsDigit && !m_hasDigit)
        return false;
    // The standard search beats QString::contains by far on needles this short.
    const std::u16string_view folded(QStringView(m_folded).utf16(), m_folded.size());
    return rule.words.empty() ||
           std::any_of(rule.words.begin(), rule.words.end(), [folded](QStringView word) {
               return folded.find(std::u16string_view(word.utf16(), word.size())) !=
                      std::u16string_view::npos;
           });
}

std::optional<QStringList> WorkingText::matchFirst(const CaptureRule& rule)
{
    if (!mayMatch(rule))
        return std::nullopt;
    std::optional<IcuPattern::Match> match = rule.pattern.firstMatch(m_text);
    if (!match)
        return std::nullopt;
    m_text.replace(match->start, match->length, QChar(u' '));
    return std::move(match->groups);
}

QStringList WorkingText::matchAll(const CaptureRule& rule, qsizetype group)
{
    QStringList found;
    while (std::optional<QStringList> groups = matchFirst(rule)) {
        if (!groups->at(group).isEmpty())
            found.append(groups->at(group));
    }
    return found;
}

} // namespace NLTaskParsing
