/*
 * Picks the number or the text form for a date in both directions, so writing and reading agree as
 * long as the caller passes the same form.
 */
#include "Platform/Json/JsonDateForm.h"

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonValue.h"

namespace Platform::JsonForms {

JsonValue dateValue(const QDateTime& date, JsonDateForm form)
{
    if (form == JsonDateForm::Iso8601)
        return iso8601Text(date);
    return referenceSeconds(date);
}

QDateTime date(const JsonDecoder& in, JsonDateForm form)
{
    if (form == JsonDateForm::Iso8601)
        return in.iso8601Date(FractionalSeconds::Refused);
    return in.referenceDate();
}

} // namespace Platform::JsonForms
