// A case-insensitive ICU regular expression, compiled once and matched from any thread: each
// thread matches with its own clone, made on first use and kept for the thread's lifetime.
// Meant for patterns that live as long as the program.
#pragma once

#include <QStringList>
#include <QStringView>

#include <unicode/uregex.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace NLTaskParsing {

class IcuPattern {
public:
    struct Match {
        qsizetype start = 0;
        qsizetype length = 0;
        // Index 0 is the whole match; a group that took no part gives an empty entry.
        QStringList groups;
    };

    explicit IcuPattern(std::u16string_view source);
    IcuPattern(const IcuPattern&) = delete;
    IcuPattern& operator=(const IcuPattern&) = delete;

    // The first match in text, or none; a pattern that failed to compile never matches.
    std::optional<Match> firstMatch(QStringView text) const;

private:
    struct Closer {
        void operator()(URegularExpression* regex) const { uregex_close(regex); }
    };

    using Handle = std::unique_ptr<URegularExpression, Closer>;

    URegularExpression* threadMatcher() const;

    // One clone per pattern slot: a compiled pattern must not be matched from two threads.
    static thread_local std::vector<Handle> s_threadMatchers;

    Handle m_compiled;
    std::size_t m_slot;
};

} // namespace NLTaskParsing
