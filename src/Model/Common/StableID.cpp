#include "Model/Common/StableID.h"

#include <QRandomGenerator>

#include <array>

namespace {

// Qt's Mersenne Twister, as its shared generator is, its state filled from the system; its
// words are drawn a block at a time.
class RandomWords {
public:
    quint64 next()
    {
        if (m_next == m_words.size()) {
            m_generator.fillRange(m_words.data(), qsizetype(m_words.size()));
            m_next = 0;
        }
        return m_words[m_next++];
    }

private:
    QRandomGenerator64 m_generator = QRandomGenerator64::securelySeeded();
    std::array<quint64, 128> m_words{};
    size_t m_next = m_words.size();
};

// The two upper-case hex digits of each byte.
constexpr auto hexPairs = [] {
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    std::array<std::array<char16_t, 2>, 256> pairs{};
    for (size_t byte = 0; byte < pairs.size(); ++byte)
        pairs[byte] = {digits[byte >> 4], digits[byte & 0xf]};
    return pairs;
}();

// The low `bytes` bytes of `bits` in hex, most significant first.
char16_t* writeHex(char16_t* out, quint64 bits, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        const auto& pair = hexPairs[(bits >> shift) & 0xff];
        *out++ = pair[0];
        *out++ = pair[1];
    }
    return out;
}

} // namespace

QString newStableID()
{
    thread_local RandomWords random;
    // The UUID's first eight bytes and its last eight, most significant first.
    const quint64 high = (random.next() & ~quint64(0xf000)) | 0x4000;                // version 4
    const quint64 low = (random.next() & ~(quint64(0xc0) << 56)) | quint64(0x80) << 56; // variant
    QString text(36, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    out = writeHex(out, high >> 32, 4);
    *out++ = u'-';
    out = writeHex(out, high >> 16, 2);
    *out++ = u'-';
    out = writeHex(out, high, 2);
    *out++ = u'-';
    out = writeHex(out, low >> 48, 2);
    *out++ = u'-';
    writeHex(out, low, 6);
    return text;
}
