/*
 * Compiles a pattern once and searches with a clone per thread, because an ICU expression object
 * carries the text and position of its current search. Each pattern draws a unique slot number
 * from an atomic counter, and that number indexes the calling thread's own vector of clones, so a
 * search takes no lock. An ICU failure at any step shows up as no match.
 */
#include "IcuPattern.h"

#include <atomic>

namespace NLTaskParsing {
namespace {
std::atomic<std::size_t> nextSlot{0};
} // namespace

thread_local std::vector<IcuPattern::Handle> IcuPattern::s_threadMatchers;

IcuPattern::IcuPattern(std::u16string_view source) : m_slot(nextSlot.fetch_add(1))
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    m_compiled.reset(uregex_open(source.data(), static_cast<int32_t>(source.size()),
                                 UREGEX_CASE_INSENSITIVE, &parseError, &status));
    if (U_FAILURE(status))
        m_compiled.reset();
}

URegularExpression* IcuPattern::threadMatcher() const
{
    if (!m_compiled)
        return nullptr;
    // Growing to this slot leaves empty handles for lower ones not yet used on this thread; their
    // clones are made when first asked for.
    if (s_threadMatchers.size() <= m_slot)
        s_threadMatchers.resize(m_slot + 1);
    Handle& matcher = s_threadMatchers[m_slot];
    if (!matcher) {
        UErrorCode status = U_ZERO_ERROR;
        matcher.reset(uregex_clone(m_compiled.get(), &status));
        if (U_FAILURE(status))
            matcher.reset();
    }
    return matcher.get();
}

std::optional<IcuPattern::Match> IcuPattern::firstMatch(QStringView text) const
{
    URegularExpression* matcher = threadMatcher();
    if (!matcher)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // ICU refuses a null buffer even when it is empty.
    const char16_t* chars = text.isNull() ? u"" : text.utf16();
    // Setting the text also rewinds the reused clone, so the search below starts from the
    // beginning. ICU keeps the pointer without copying the characters.
    uregex_setText(matcher, chars, static_cast<int32_t>(text.size()), &status);
    const bool found = uregex_findNext(matcher, &status);
    if (U_FAILURE(status) || !found)
        return std::nullopt;

    Match match;
    const int32_t groupCount = uregex_groupCount(matcher, &status);
    for (int32_t group = 0; group <= groupCount; ++group) {
        const int32_t start = uregex_start(matcher, group, &status);
        const int32_t end = uregex_end(matcher, group, &status);
        if (U_FAILURE(status))
            return std::nullopt;
        // ICU reports -1 for a group that took no part; adding an empty entry keeps list indexes
        // equal to group numbers.
        match.groups.append(start < 0 ? QString() : text.sliced(start, end - start).toString());
        if (group == 0) {
            match.start = start;
            match.length = end - start;
        }
    }
    return match;
}

} // namespace NLTaskParsing
