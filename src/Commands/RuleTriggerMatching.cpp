/*
 * Decides which rule triggers hold for an activity segment, one trigger at a time or as a bit set
 * for a whole run. Both ways turn a trigger into a Prepared and then share textHolds, windowHolds
 * and durationHolds, so they give the same answers. In a run, add files each trigger under its
 * kind of field, and heldBy ORs together the memoised text results, a table of windows by hour and
 * the durations, which are tested afresh. The memos are laid out by the number of triggers, so
 * adding has to be finished before the first heldBy.
 */
#include "Commands/RuleTriggerMatching.h"

#include "Commands/ActivityRuleEvaluation.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/DurationTriggerValue.h"
#include "Model/Rules/RuleTrigger.h"

#include <algorithm>

namespace IssueCommands {

namespace {

using Prepared = RunTriggers::Prepared;

// The text in lower case when it is ASCII alone. Qt's case folding turns an ASCII letter into
// its lower case and leaves the rest of ASCII as it is, so two ASCII texts match ignoring case
// exactly when these match, and comparing them so, as bytes, is many times faster than folding
// each character of every segment's text for every trigger. Any other text is left to Qt.
std::optional<std::string> asciiLowered(const QString& text)
{
    std::string lowered(size_t(text.size()), '\0');
    char* out = lowered.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return std::nullopt;
        *out++ = char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
    }
    return lowered;
}

// A text that is not ASCII can still match an ASCII one: the Kelvin sign U+212A folds to 'k', so
// it gives false here and the comparison goes to Qt. An 'é' folds to itself and gives true, which
// rules a match out.
bool foldsOutsideAscii(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.toCaseFolded().unicode() >= 0x80; });
}

Prepared prepare(const RuleTrigger& trigger)
{
    // An hour outside the day is pulled to its nearest end: -3 becomes 0 and 30 becomes 23.
    const auto hour = [](qint64 h) { return int(std::clamp<qint64>(h, 0, 23)); };
    const QString text = trigger.value().trimmed();
    return {trigger.field(),
            trigger.matchOperator(),
            text,
            durationTriggerMinutes(trigger.value()),
            hour(trigger.startHour()),
            hour(trigger.endHour()),
            asciiLowered(text),
            foldsOutsideAscii(text)};
}

bool isTextField(AttributionRuleField field)
{
    return field != AttributionRuleField::timeWindow && field != AttributionRuleField::duration;
}

QString fieldText(const ActivitySegment& segment, AttributionRuleField field)
{
    // An absent domain, path or profile reads as an empty text, which no trigger matches because
    // textHolds refuses empty triggers.
    switch (field) {
    case AttributionRuleField::appName:
        return segment.appName();
    case AttributionRuleField::bundleID:
        return segment.appBundleId();
    case AttributionRuleField::windowTitle:
        return segment.windowTitleSanitized();
    case AttributionRuleField::domain:
        return segment.domain().value_or(QString());
    case AttributionRuleField::path:
        return segment.pathSanitized().value_or(QString());
    case AttributionRuleField::browserProfile:
        return segment.browserProfileName().value_or(QString());
    default:
        return {};
    }
}

// `lowered` is the text in lower case when it is ASCII alone.
bool textHolds(const Prepared& trigger, const QString& text,
               const std::optional<std::string>& lowered)
{
    // Every text contains the empty string, so without this a blank trigger would hold for all
    // segments.
    if (trigger.text.isEmpty())
        return false;
    // The byte path needs an ASCII segment text and a trigger that is either ASCII too or certain
    // not to match. All other pairs fall through to Qt's comparison below.
    if (lowered && (trigger.loweredText || trigger.foldsOutsideAscii)) {
        if (!trigger.loweredText)
            return false;
        if (trigger.matchOperator == MatchOperator::contains)
            return lowered->find(*trigger.loweredText) != std::string::npos;
        if (trigger.matchOperator == MatchOperator::equals)
            return *lowered == *trigger.loweredText;
        return false;
    }
    if (trigger.matchOperator == MatchOperator::contains)
        return text.contains(trigger.text, Qt::CaseInsensitive);
    if (trigger.matchOperator == MatchOperator::equals)
        return text.compare(trigger.text, Qt::CaseInsensitive) == 0;
    return false;
}

bool windowHolds(const Prepared& trigger, int hour)
{
    // Both ends count as whole hours: 9 to 17 still holds at 17:59, and 9 to 9 is the single hour
    // from 9:00.
    if (trigger.startHour <= trigger.endHour)
        return trigger.startHour <= hour && hour <= trigger.endHour;
    // A start after the end wraps past midnight: 22 to 6 holds at 23 and at 3, but not at 12.
    return hour >= trigger.startHour || hour <= trigger.endHour;
}

bool durationHolds(const Prepared& trigger, qint64 wholeMinutes)
{
    // A value that gave no minutes never holds, whichever operator it has.
    if (!trigger.minutes)
        return false;
    if (trigger.matchOperator == MatchOperator::atLeast)
        return wholeMinutes >= *trigger.minutes;
    if (trigger.matchOperator == MatchOperator::atMost)
        return wholeMinutes <= *trigger.minutes;
    return false;
}

int startHour(const ActivitySegment& segment, const QTimeZone& timeZone)
{
    return segment.startedAt().toTimeZone(timeZone).time().hour();
}

qint64 wholeMinutes(const ActivitySegment& segment)
{
    // Division drops the part minute: 119999 ms is 1 minute, so "at most 1" holds and "at least 2"
    // does not.
    return segment.durationMilliseconds() / 60000;
}

} // namespace

bool evaluateTrigger(const RuleTrigger& trigger, const ActivitySegment& segment,
                     const QTimeZone& timeZone)
{
    const Prepared prepared = prepare(trigger);
    switch (prepared.field) {
    case AttributionRuleField::timeWindow:
        return windowHolds(prepared, startHour(segment, timeZone));
    case AttributionRuleField::duration:
        return durationHolds(prepared, wholeMinutes(segment));
    default: {
        const QString text = fieldText(segment, prepared.field);
        return textHolds(prepared, text, asciiLowered(text));
    }
    }
}

int RunTriggers::add(const RuleTrigger& trigger)
{
    // Stored results lie in runs of wordCount() words. A 65th trigger would turn that from 1 to 2,
    // and offsets already handed out would point at the wrong words.
    Q_ASSERT(m_textHeld.empty() && m_windowsByHour.empty());
    const int number = int(m_triggers.size());
    m_triggers.push_back(prepare(trigger));
    const AttributionRuleField field = m_triggers.back().field;
    // The number goes into exactly one list. m_byTextField is indexed by the enum value, so a text
    // field has to be numbered no higher than browserProfile.
    if (isTextField(field))
        m_byTextField[size_t(field)].push_back(number);
    else if (field == AttributionRuleField::timeWindow)
        m_windows.push_back(number);
    else
        m_durations.push_back(number);
    return number;
}

void RunTriggers::addTextHeld(size_t field, const QString& text, quint64* words)
{
    // Takes an offset rather than a pointer, because m_textHeld may move its storage as it grows.
    const auto orInto = [&](size_t from) {
        for (size_t w = 0; w < wordCount(); ++w)
            words[w] |= m_textHeld[from + w];
    };
    // The multiplication mixes the address into the high bits and the shift keeps the top 6 of
    // them, giving a slot from 0 to 63. Texts that land in the same slot merely replace each
    // other.
    const auto where = quint64(quintptr(text.constData()));
    RecentText& recent =
        m_recentTexts[field][size_t((where * 0x9E3779B97F4A7C15ull) >> (64 - recentTextBits))];
    // The same address and length mean the same characters, since the slot's own reference keeps
    // that buffer from being freed and reused. This avoids hashing the whole text.
    if (recent.held != noneHeld && recent.text.constData() == text.constData() &&
        recent.text.size() == text.size()) {
        orInto(recent.held);
        return;
    }
    QHash<QString, size_t>& seen = m_seenTexts[field];
    // An equal text in another buffer is found by value, and the slot then points to the newer
    // buffer for the next segment.
    if (const auto found = seen.constFind(text); found != seen.cend()) {
        recent = {text, found.value()};
        orInto(found.value());
        return;
    }
    std::vector<quint64> held(wordCount(), 0);
    const std::optional<std::string> lowered = asciiLowered(text);
    for (const int number : m_byTextField[field]) {
        if (textHolds(m_triggers[size_t(number)], text, lowered))
            held[size_t(number) / 64] |= quint64(1) << (number % 64);
    }
    for (size_t w = 0; w < wordCount(); ++w)
        words[w] |= held[w];
    // Once the memo is full, a new text is still answered above, but it is worked out again
    // whenever it misses.
    if (seen.size() < mostTextsPerField) {
        // The offset is the size before the append, so both memos have to record it before the
        // insert below.
        recent = {text, m_textHeld.size()};
        seen.insert(text, m_textHeld.size());
        m_textHeld.insert(m_textHeld.end(), held.cbegin(), held.cend());
    }
}

const quint64* RunTriggers::windowsHeldAt(int hour)
{
    constexpr int hours = 25; // no start hour, then 0 to 23
    // Built on first use with one row for each hour: row 0 is for hour -1, row 24 for hour 23.
    // Later segments only look up a row.
    if (m_windowsByHour.empty()) {
        m_windowsByHour.assign(size_t(hours) * wordCount(), 0);
        for (int h = -1; h < hours - 1; ++h) {
            quint64* words = m_windowsByHour.data() + size_t(h + 1) * wordCount();
            for (const int number : m_windows) {
                if (windowHolds(m_triggers[size_t(number)], h))
                    words[number / 64] |= quint64(1) << (number % 64);
            }
        }
    }
    return m_windowsByHour.data() + size_t(hour + 1) * wordCount();
}

void RunTriggers::heldBy(const ActivitySegment& segment, const QTimeZone& timeZone, Held& held)
{
    // Clears the bits of the previous segment, so one Held can be reused through a run.
    held.m_words.assign(wordCount(), 0);
    quint64* words = held.m_words.data();
    for (size_t field = 0; field < textFieldCount; ++field) {
        if (!m_byTextField[field].empty())
            addTextHeld(field, fieldText(segment, AttributionRuleField(field)), words);
    }
    if (!m_windows.empty()) {
        const quint64* windows = windowsHeldAt(m_hours.hourOf(segment.startedAt(), timeZone));
        for (size_t w = 0; w < wordCount(); ++w)
            words[w] |= windows[w];
    }
    if (!m_durations.empty()) {
        const qint64 minutes = wholeMinutes(segment);
        for (const int number : m_durations) {
            if (durationHolds(m_triggers[size_t(number)], minutes))
                words[number / 64] |= quint64(1) << (number % 64);
        }
    }
}

} // namespace IssueCommands
