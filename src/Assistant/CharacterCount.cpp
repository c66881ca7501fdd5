#include "Assistant/CharacterCount.h"

#include <unicode/ubrk.h>

#include <memory>

namespace Assistant {

namespace {

using CharacterBreaks = std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)>;

CharacterBreaks characterBreaks(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    CharacterBreaks characters(
        ubrk_open(UBRK_CHARACTER, "", text.utf16(), int32_t(text.size()), &status), ubrk_close);
    if (U_FAILURE(status))
        characters.reset();
    return characters;
}

} // namespace

qsizetype characterCount(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const CharacterBreaks characters = characterBreaks(text);
    // Without a break iterator every code unit counts: never fewer than the real count, so a
    // limit is never passed unnoticed.
    if (!characters)
        return text.size();
    qsizetype count = 0;
    for (int32_t end = ubrk_next(characters.get()); end != UBRK_DONE;
         end = ubrk_next(characters.get()))
        ++count;
    return count;
}

QString leadingCharacters(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    const CharacterBreaks characters = characterBreaks(text);
    // Without a break iterator code units stand in for characters, so the cut is never longer.
    if (!characters)
        return text.left(limit);
    qsizetype taken = 0;
    int32_t end = 0;
    for (int32_t next = ubrk_next(characters.get()); next != UBRK_DONE && taken < limit;
         next = ubrk_next(characters.get())) {
        end = next;
        ++taken;
    }
    return text.left(end);
}

} // namespace Assistant
