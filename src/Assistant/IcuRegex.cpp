/*
 * Wraps one compiled ICU expression. Each search first hands its text to the matcher through
 * setText, which also restarts it at the beginning. The methods are const yet move the matcher's
 * state, so one object must not be used by two threads at once.
 */
#include "Assistant/IcuRegex.h"

namespace Assistant {

IcuRegex::IcuRegex(const QString& pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    m_regex.reset(uregex_open(QStringView(pattern).utf16(), int32_t(pattern.size()), 0, &parseError,
                              &status));
    if (U_SUCCESS(status))
        uregex_setTimeLimit(m_regex.get(), timeLimitSteps, &status);
    // A pattern that does not compile leaves no matcher; setText then returns false and searches
    // find nothing.
    if (U_FAILURE(status))
        m_regex.reset();
}

bool IcuRegex::setText(QStringView text) const
{
    if (!m_regex)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    // ICU refuses a null buffer even when it is empty.
    const char16_t* chars = text.isNull() ? u"" : text.utf16();
    // ICU keeps the pointer without copying, so the text must stay alive and unchanged until the
    // search ends.
    uregex_setText(m_regex.get(), chars, int32_t(text.size()), &status);
    return U_SUCCESS(status);
}

bool IcuRegex::containsMatch(QStringView text) const
{
    if (!setText(text))
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const bool found = uregex_findNext(m_regex.get(), &status);
    // A search stopped by the time limit sets a failure status and counts as no match.
    return U_SUCCESS(status) && found;
}

QList<QStringList> IcuRegex::allMatches(QStringView text) const
{
    QList<QStringList> matches;
    if (!setText(text))
        return matches;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t groupCount = uregex_groupCount(m_regex.get(), &status);
    // An error, such as reaching the time limit, ends the loop but keeps the matches already
    // collected.
    while (U_SUCCESS(status) && uregex_findNext(m_regex.get(), &status)) {
        QStringList groups;
        for (int32_t group = 0; group <= groupCount; ++group) {
            const int32_t start = uregex_start(m_regex.get(), group, &status);
            const int32_t end = uregex_end(m_regex.get(), group, &status);
            if (U_FAILURE(status))
                return matches;
            // A group that took no part starts at -1 and becomes a null string, so indexes still
            // equal group numbers: (a)|(b) on "b" gives "b", null, "b".
            groups.append(start < 0 ? QString() : text.sliced(start, end - start).toString());
        }
        matches.append(groups);
    }
    return matches;
}

} // namespace Assistant
