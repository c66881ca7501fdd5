// The app speaks Brazilian Portuguese whatever the session's LANG: numbers, collation and
// formats follow pt_BR once `install` has run. The first weekday is not a language matter and
// keeps following the system (TaskCalendar reads it from the system locale).
#pragma once

#include <QCollator>
#include <QLocale>

namespace Platform::AppLocale {

QLocale locale();
// Makes pt_BR the default of every QLocale and QCollator made without one.
void install();
// A pt_BR collator that ignores case: accents sort right after their base letter.
QCollator collator();

} // namespace Platform::AppLocale
