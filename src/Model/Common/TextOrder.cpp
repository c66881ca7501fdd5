/*
 * Orders texts by the scalar values of their composed (NFC) forms. Both entry points compose first
 * and then share one unit-by-unit comparison, so a pairwise compare and a sort by rank agree.
 */
#include "Model/Common/TextOrder.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// UTF-16 units moved so that their order is the order of the scalar values they encode:
// surrogates above U+E000…U+FFFF.
char32_t scalarRank(char16_t unit)
{
    // U+E000…U+FFFF moves down to 0xD800…0xF7FF and surrogates move up to 0xF800…0xFFFF, so the
    // ranges swap without overlapping: U+FFFF ranks 0xF7FF, below 0xF800 for the unit 0xD800.
    if (unit >= 0xE000)
        return unit - 0x800;
    if (unit >= 0xD800)
        return unit + 0x2000;
    return unit;
}

int compareComposed(QStringView a, QStringView b)
{
    const qsizetype shared = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < shared; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return scalarRank(x) < scalarRank(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

namespace TextOrder {

int compare(const QString& a, const QString& b)
{
    if (a == b)
        return 0;
    return compareComposed(a.normalized(QString::NormalizationForm_C),
                           b.normalized(QString::NormalizationForm_C));
}

QList<int> ranks(const QList<QString>& texts)
{
    std::vector<QString> composed;
    composed.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        composed.push_back(text.normalized(QString::NormalizationForm_C));
    std::vector<qsizetype> order(composed.size());
    std::iota(order.begin(), order.end(), 0);
    const auto before = [&composed](qsizetype a, qsizetype b) {
        return compareComposed(composed[std::size_t(a)], composed[std::size_t(b)]) < 0;
    };
    std::sort(order.begin(), order.end(), before);
    QList<int> rank(texts.size(), 0);
    int current = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // In sorted order a neighbour that is not before the next one equals it and keeps its
        // rank, so ranks have no gaps: "b", "a", "b" give 1, 0, 1.
        if (i > 0 && before(order[i - 1], order[i]))
            ++current;
        rank[order[i]] = current;
    }
    return rank;
}

} // namespace TextOrder
