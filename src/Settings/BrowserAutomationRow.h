// What the activity tracker may read of a browser's page, one row per browser it reads.
#pragma once

#include <QString>

struct BrowserAutomationRow {
    enum class Status { granted, denied, notDetermined, appNotRunning, unknown };

    QString id;
    QString name;
    Status status = Status::unknown;

    // "concedida", "negada", "pendente", "abra o navegador para testar", "indisponível".
    static QString statusText(Status status);

    bool operator==(const BrowserAutomationRow&) const = default;
};
