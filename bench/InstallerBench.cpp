// links: Settings PlatformCore
// Checking a downloaded installer: the SHA-256 of a file of an installer's size, read in 1 MiB
// chunks, as the update service does once the transfer ends.
#include "Platform/Core/Result.h"
#include "Settings/Update/InstallerFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void InstallerDigest(benchmark::State& state)
{
    const qint64 bytes = state.range(0) * 1024 * 1024;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Orv-Velmo.deb"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        state.SkipWithError("no temporary file");
    const QByteArray chunk(1024 * 1024, '\x5a');
    for (qint64 written = 0; written < bytes; written += chunk.size())
        file.write(chunk);
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(InstallerFile::sha256(path).ok());
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(InstallerDigest)->Arg(8)->Arg(128)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
