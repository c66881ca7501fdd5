/*
 * Compares two kinds to decide whether selecting one clears the other and which of them the column
 * shows first.
 */
#include "Screens/DetailKind.h"

#include <algorithm>

bool DetailKind::clears(const DetailKind& other) const
{
    if (other == *this)
        return false;
    switch (m_clears) {
    case Clears::everyOther:
        return true;
    case Clears::nothing:
        return false;
    case Clears::named:
        break;
    }
    return other.m_clears == Clears::everyOther ||
           std::ranges::find(m_named, other.m_id) != m_named.end();
}

bool DetailKind::showsBefore(const DetailKind& other) const
{
    if (m_precedence != other.m_precedence)
        return m_precedence < other.m_precedence;
    // Ids break ties, so the order never depends on which was selected first.
    return m_id < other.m_id;
}
