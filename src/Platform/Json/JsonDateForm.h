// The two forms in which stored and sent documents write dates: seconds since the reference
// date as a number (the platform coders' default, used by the user-defaults documents), or
// ISO 8601 internet date-time text in UTC without fraction (the exported documents). A record
// whose JSON form holds dates takes the form from its caller.
#pragma once

#include <QDateTime>

namespace Platform {

class JsonDecoder;
class JsonValue;

enum class JsonDateForm { ReferenceSeconds, Iso8601 };

namespace JsonForms {

// A NaN for an invalid date in the reference form, which the writer then refuses; an empty
// text in the ISO form.
JsonValue dateValue(const QDateTime& date, JsonDateForm form);
// A value not of the form is recorded in `in` and gives an invalid date. The ISO form takes
// "Z" or a "+HH:MM" / "-HH:MM" offset and refuses a fraction of a second.
QDateTime date(const JsonDecoder& in, JsonDateForm form);

} // namespace JsonForms
} // namespace Platform
