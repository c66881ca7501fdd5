#include "FuzzEntries.h"

#include "Integrations/OAuth/AppSchemeCallbackGate.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <QUrlQuery>

// Each line is one URL, offered in turn to an attempt waiting with the state "estado-1". At most
// one is taken, of the gate's scheme and with that state alone, and the attempt gets that URL.
bool Fuzz::schemeCallback(const QByteArray& input)
{
    const Platform::ManualClock clock(QDateTime(QDate(2026, 1, 5), QTime(10, 0), Qt::UTC));
    AppSchemeCallbackGate gate(QStringLiteral("ov-velmo-external-auth"), clock);
    auto attempt = gate.begin(QStringLiteral("estado-1"), std::chrono::seconds(600));
    std::optional<QUrl> taken;
    for (const QByteArray& line : input.split('\n')) {
        const QUrl url(QString::fromUtf8(line));
        if (gate.offer(url))
            continue;
        if (taken)
            return false;
        taken = url;
        const QStringList states =
            QUrlQuery(url).allQueryItemValues(QStringLiteral("state"), QUrl::FullyDecoded);
        if (url.scheme().compare(QLatin1String("ov-velmo-external-auth"), Qt::CaseInsensitive) !=
                0 ||
            states != QStringList{QStringLiteral("estado-1")})
            return false;
    }
    gate.cancel();
    if (!attempt.isFinished())
        return false;
    const auto result = attempt.result();
    return taken ? result.ok() && result.value() == *taken : !result.ok();
}
