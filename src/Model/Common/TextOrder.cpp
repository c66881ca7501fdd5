#include "Model/Common/TextOrder.h"

namespace {

// UTF-16 units moved so that their order is the order of the scalar values they encode:
// surrogates above U+E000…U+FFFF.
char32_t scalarRank(char16_t unit)
{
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

} // namespace TextOrder
