// The texts of one long read, each distinct one made once: a chapter's words repeat their
// lemmas, parsings, languages and verse ids hundreds of times, and a text made per row would
// hold its own copy in every word the reader keeps.
#pragma once

#include "BibleKit/Storage/SQLiteStatement.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace BibleKit {

class SharedTexts {
public:
    // The column's text (empty for NULL), the same QString for the same bytes.
    QString text(const SQLiteStatement& row, int column);
    // Absent for NULL.
    std::optional<QString> optionalText(const SQLiteStatement& row, int column);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view bytes) const
        {
            return std::hash<std::string_view>{}(bytes);
        }
    };

    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
};

} // namespace BibleKit
