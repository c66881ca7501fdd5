// Whether the application may read and write the user's notes: no folder of notes chosen yet,
// allowed, refused (the chosen folders cannot be read and written), or unreachable.
#pragma once

#include <QString>
#include <optional>

enum class NotesAuthorization { notDetermined, authorized, denied, unavailable };

namespace NotesAuthorizations {
QString rawValue(NotesAuthorization value);
// None for a text that is none of the four.
std::optional<NotesAuthorization> fromRaw(const QString& raw);
} // namespace NotesAuthorizations
