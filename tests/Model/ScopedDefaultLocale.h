// Makes a locale the default for one test, so that orders and case rules that follow the
// user's locale do not depend on the machine; the previous default comes back at the end.
#pragma once

#include <QLocale>

namespace TestSupport {

class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_previous); }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    QLocale m_previous;
};

} // namespace TestSupport
