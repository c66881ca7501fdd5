/*
 * Looks up a column's raw bytes in a map, so a repeated value costs neither a decoding nor a new
 * string buffer.
 */
#include "SharedTexts.h"

namespace BibleKit {

QString SharedTexts::text(const SQLiteStatement& row, int column)
{
    const QByteArrayView bytes = row.columnBytes(column);
    const std::string_view key(bytes.data(), size_t(bytes.size()));
    if (const auto found = m_texts.find(key); found != m_texts.end())
        return found->second;
    // The key is copied, as the view dies with the row.
    return m_texts.emplace(std::string(key), QString::fromUtf8(bytes)).first->second;
}

std::optional<QString> SharedTexts::optionalText(const SQLiteStatement& row, int column)
{
    if (row.columnIsNull(column))
        return std::nullopt;
    return text(row, column);
}

} // namespace BibleKit
