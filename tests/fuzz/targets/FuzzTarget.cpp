// The libFuzzer entry of one target; ORV_FUZZ_ENTRY names the reader's entry it calls. An input
// for which the reader broke a promise stops the run like a crash, and is kept as one.
#include "FuzzEntries.h"

#include "Platform/Core/AppLocale.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The readers run inside the application, which has its QGuiApplication (Qt's HTML reader needs
// its font database) and its locale; offscreen, since a fuzzer has no display.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    Platform::AppLocale::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ORV_FUZZ_ENTRY(
            QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)))) {
        std::fputs("the reader broke a promise on this input\n", stderr);
        std::abort();
    }
    return 0;
}
