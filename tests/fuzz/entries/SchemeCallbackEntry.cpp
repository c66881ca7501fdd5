#include "FuzzEntries.h"

#include "Integrations/OAuth/AppSchemeCallbackGate.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

// Each line is one URL, offered in turn to an attempt waiting with the state "estado-1".
bool Fuzz::schemeCallback(const QByteArray& input)
{
    const Platform::ManualClock clock(QDateTime(QDate(2026, 1, 5), QTime(10, 0), Qt::UTC));
    AppSchemeCallbackGate gate(QStringLiteral("ov-velmo-external-auth"), clock);
    const auto attempt = gate.begin(QStringLiteral("estado-1"), std::chrono::seconds(600));
    for (const QByteArray& line : input.split('\n'))
        (void)gate.offer(QUrl(QString::fromUtf8(line)));
    gate.cancel();
    return true;
}
