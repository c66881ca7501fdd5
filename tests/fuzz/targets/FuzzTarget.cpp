// The libFuzzer entry of one target; ORV_FUZZ_ENTRY names the reader's entry it calls. An input
// for which the reader broke a promise stops the run like a crash, and is kept as one.
#include "FuzzEntries.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ORV_FUZZ_ENTRY(
            QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)))) {
        std::fputs("the reader broke a promise on this input\n", stderr);
        std::abort();
    }
    return 0;
}
