#include "Model/Common/StableID.h"

#include <QRandomGenerator>

#include <array>
#include <cstring>

namespace {

// xoshiro256**: four words of state, a few instructions a word, a period of 2^256 - 1. Each
// thread's state is filled once from the system's entropy source.
class RandomWords {
public:
    RandomWords()
    {
        do
            QRandomGenerator::system()->fillRange(m_state.data(), m_state.size());
        while (m_state == std::array<quint64, 4>{});
    }

    quint64 next()
    {
        const quint64 result = rotl(m_state[1] * 5, 7) * 9;
        const quint64 t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }

private:
    static quint64 rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<quint64, 4> m_state{};
};

// The two upper-case hex digits of each byte, as the UTF-16 units they are written as.
constexpr auto hexPairs = [] {
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    std::array<std::array<char16_t, 2>, 256> pairs{};
    for (size_t byte = 0; byte < pairs.size(); ++byte)
        pairs[byte] = {digits[byte >> 4], digits[byte & 0xf]};
    return pairs;
}();

// The low `Bytes` bytes of `bits` in hex, most significant first; a pair a byte.
template <int Bytes> char16_t* writeHex(char16_t* out, quint64 bits)
{
    for (int byte = Bytes - 1; byte >= 0; --byte, out += 2)
        std::memcpy(out, hexPairs[(bits >> (8 * byte)) & 0xff].data(), sizeof(char16_t) * 2);
    return out;
}

} // namespace

QString newStableID()
{
    thread_local RandomWords random;
    // The UUID's first eight bytes and its last eight, most significant first.
    const quint64 high = (random.next() & ~quint64(0xf000)) | 0x4000;                   // version 4
    const quint64 low = (random.next() & ~(quint64(0xc0) << 56)) | quint64(0x80) << 56; // variant
    QString text(36, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    out = writeHex<4>(out, high >> 32);
    *out++ = u'-';
    out = writeHex<2>(out, high >> 16);
    *out++ = u'-';
    out = writeHex<2>(out, high);
    *out++ = u'-';
    out = writeHex<2>(out, low >> 48);
    *out++ = u'-';
    writeHex<6>(out, low);
    return text;
}
