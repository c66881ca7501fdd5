// The outcome of one request for an automatic backup.
#pragma once

#include <QString>

struct AutomaticBackup {
    enum class Kind { notNeeded, written, failed };
    Kind kind = Kind::notNeeded;
    QString path;    // the file written
    QString message; // the failure as the window shows it
};
