// A release of the application newer than the one running.
#pragma once

#include <QString>
#include <optional>

struct AppReleaseInfo {
    QString version;
    std::optional<qint64> build;
};
