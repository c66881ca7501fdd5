// A regular expression in ICU's syntax, compiled without options (so case-sensitive), for
// patterns made at run time. Matching changes the compiled matcher's state: use an instance
// from one thread only.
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
