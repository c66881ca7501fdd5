// links: PlatformNetwork TestHttp
// A server on 127.0.0.1 that never stops sending (chunked, 64 KiB pieces) against the one HTTP
// transport, while the interface thread is busy: the thread blocks until the server has sent
// 2 GB or its client's receive window has closed, then reads on until the body limit ends the
// answer. Reports the process's peak resident memory above its level before the request
// (VmHWM, reset through /proc/self/clear_refs), the most the reply held unread at once and what
// the server sent, into the response (16 MiB limit) and into a download's file (64 MiB).
#include "BenchMain.h"
#include "EndlessHttpServer.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

namespace {

qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void EndlessAnswerWhileBusy(benchmark::State& state)
{
    const bool toFile = state.range(0) != 0;
    TestSupport::EndlessHttpServer server;
    Platform::NetworkHttpTransport transport;
    constexpr double megabyte = 1024.0 * 1024.0;
    double peakAbove = 0;
    double sent = 0;
    for (auto _ : state) {
        QTemporaryFile download;
        if (!download.open())
            state.SkipWithError("no temporary file");
        Platform::HttpRequest request;
        request.url = server.baseUrl().resolved(QUrl(QStringLiteral("/endless")));
        request.bodyLimit = toFile ? 64 * 1024 * 1024 : Platform::HttpRequest::defaultBodyLimit;
        if (toFile)
            request.bodySink = &download;
        resetPeakResident();
        const qint64 before = peakResidentBytes();
        const qint64 sentBefore = server.bytesSent();
        const auto future = transport.send(request);
        TestSupport::waitFor([&] { return server.bytesSent() > sentBefore; });
        server.blockUntilSentOrRefused(sentBefore + 2'000'000'000);
        TestSupport::waitUntilFinished(future, 600'000);
        if (future.result().ok() ||
            future.result().error().kind != Platform::HttpError::Kind::bodyTooLarge)
            state.SkipWithError("the answer did not end at its body limit");
        peakAbove = std::max(peakAbove, double(peakResidentBytes() - before) / megabyte);
        sent = double(server.bytesSent() - sentBefore) / megabyte;
    }
    state.counters["peakAboveBaselineMB"] = peakAbove;
    state.counters["mostHeldUnreadMB"] = double(transport.mostHeldUnread()) / megabyte;
    state.counters["lastServerSentMB"] = sent;
}
BENCHMARK(EndlessAnswerWhileBusy)
    ->ArgName("toFile")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
