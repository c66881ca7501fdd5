// Which triggers of a rule run hold for a segment. Each trigger is read once per run (its value
// trimmed, its minutes parsed, its hours clamped). A text trigger looks at one field's text
// alone, and the segments of a run share few distinct texts (a handful of apps, sites and
// titles), so the text triggers that hold are worked out once per distinct text of a field and
// kept for the run; a segment's held triggers are those sets joined with the time windows its
// start hour falls in and the durations it meets.
#pragma once

#include "Commands/LocalHours.h"
#include "Model/Rules/AttributionRuleField.h"
#include "Model/Rules/MatchOperator.h"

#include <QHash>
#include <QString>
#include <QTimeZone>
#include <QVarLengthArray>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>
#include <vector>

class ActivitySegment;
class RuleTrigger;

namespace IssueCommands {

// Each trigger holds as `evaluateTrigger` (Commands/ActivityRuleEvaluation.h) says.
class RunTriggers {
public:
    // Some of the run's triggers (a rule's), one bit each, so that how many of them hold is
    // counted a word at a time.
    class Set {
    public:
        void add(int trigger)
        {
            const size_t word = size_t(trigger) / 64;
            if (m_words.isEmpty() || m_words.back().index != word)
                m_words.append({word, 0});
            m_words.back().bits |= quint64(1) << (trigger % 64);
            ++m_size;
        }
        int size() const { return m_size; }

    private:
        friend class RunTriggers;
        struct Word {
            size_t index;
            quint64 bits;
        };
        QVarLengthArray<Word, 2> m_words;
        int m_size = 0;
    };

    // One bit per trigger, in the order they were added.
    class Held {
    public:
        // Whether every one of `triggers` holds.
        bool holdsAll(const Set& triggers) const
        {
            return std::all_of(triggers.m_words.cbegin(), triggers.m_words.cend(),
                               [this](const Set::Word& word) {
                                   return (m_words[word.index] & word.bits) == word.bits;
                               });
        }
        // How many of `triggers` hold; most segments meet none of a rule's.
        int count(const Set& triggers) const
        {
            int held = 0;
            for (const Set::Word& word : triggers.m_words) {
                if (const quint64 bits = m_words[word.index] & word.bits)
                    held += std::popcount(bits);
            }
            return held;
        }

    private:
        friend class RunTriggers;
        std::vector<quint64> m_words;
    };

    // The trigger's number in the run, counted from 0. Every trigger is added before the first
    // segment is read.
    int add(const RuleTrigger& trigger);
    // Which of the run's triggers hold for `segment`, written into `held`.
    void heldBy(const ActivitySegment& segment, const QTimeZone& timeZone, Held& held);

    // One trigger read for the run.
    struct Prepared {
        AttributionRuleField field;
        MatchOperator matchOperator;
        QString text;
        std::optional<qint64> minutes;
        int startHour;
        int endHour;
        std::optional<std::string> loweredText; // when the text is ASCII
        // A character whose case fold lies outside ASCII matches no character of an ASCII text.
        bool foldsOutsideAscii;
    };

private:
    static constexpr size_t textFieldCount = size_t(AttributionRuleField::browserProfile) + 1;
    // A distinct text memoised per field at most, so a run over texts that never repeat keeps
    // no more than this.
    static constexpr qsizetype mostTextsPerField = 4096;

    size_t wordCount() const { return (m_triggers.size() + 63) / 64; }
    // ORs into `words` the triggers of text field `field` that hold for `text`.
    void addTextHeld(size_t field, const QString& text, quint64* words);

    // The time windows that hold for a start hour, from -1 (no start) to 23.
    const quint64* windowsHeldAt(int hour);

    std::vector<Prepared> m_triggers;
    std::array<std::vector<int>, textFieldCount> m_byTextField;
    // Per text field, each text seen and where its held triggers start in m_textHeld.
    std::array<QHash<QString, size_t>, textFieldCount> m_seenTexts;
    std::vector<quint64> m_textHeld;
    // Segments share the string of an equal text, so a text seen is mostly found again by where
    // its characters are; each slot holds its string, which keeps them there.
    struct RecentText {
        QString text;
        size_t held = noneHeld; // where its held triggers start in m_textHeld
    };
    static constexpr size_t noneHeld = ~size_t(0);
    static constexpr int recentTextBits = 6;
    std::array<std::array<RecentText, size_t(1) << recentTextBits>, textFieldCount> m_recentTexts;
    std::vector<int> m_windows;
    std::vector<quint64> m_windowsByHour;
    std::vector<int> m_durations;
    LocalHours m_hours;
};

} // namespace IssueCommands
