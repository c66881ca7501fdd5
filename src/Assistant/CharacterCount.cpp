#include "Assistant/CharacterCount.h"

#include <unicode/ubrk.h>

#include <memory>

namespace Assistant {

qsizetype characterCount(QStringView text)
{
    if (text.isEmpty())
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> characters(
        ubrk_open(UBRK_CHARACTER, "", text.utf16(), int32_t(text.size()), &status), ubrk_close);
    // Without a break iterator every code unit counts: never fewer than the real count, so a
    // limit is never passed unnoticed.
    if (U_FAILURE(status) || !characters)
        return text.size();
    qsizetype count = 0;
    for (int32_t end = ubrk_next(characters.get()); end != UBRK_DONE;
         end = ubrk_next(characters.get()))
        ++count;
    return count;
}

} // namespace Assistant
