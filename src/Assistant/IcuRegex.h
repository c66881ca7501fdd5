// A regular expression in ICU's syntax, compiled without options (so case-sensitive), for
// patterns made at run time. Matching changes the compiled matcher's state: use an instance
// from one thread only. Patterns and texts may come from the user, so every match runs under
// ICU's time limit: one that backtracks without end gives up and counts as no match.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <unicode/uregex.h>

#include <memory>

namespace Assistant {

class IcuRegex {
public:
    // In ICU's steps of the match engine, each some ten thousand of its operations: a few
    // milliseconds apiece, far beyond what any of our patterns needs on a task's text.
    static constexpr int32_t timeLimitSteps = 1000;

    explicit IcuRegex(const QString& pattern);

    // False for a pattern that did not compile; such a pattern matches nothing.
    bool isValid() const { return bool(m_regex); }
    bool containsMatch(QStringView text) const;
    // Every match from left to right, each as its groups (0 is the whole match); a group that
    // took no part is a null string.
    QList<QStringList> allMatches(QStringView text) const;

private:
    struct Closer {
        void operator()(URegularExpression* regex) const { uregex_close(regex); }
    };
    bool setText(QStringView text) const;

    std::unique_ptr<URegularExpression, Closer> m_regex;
};

} // namespace Assistant
