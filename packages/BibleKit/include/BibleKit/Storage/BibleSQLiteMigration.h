// One step of a corpus schema: the version it reaches and the statements that reach it, run in
// order inside one immediate transaction.
#pragma once

#include <QStringList>

namespace BibleKit {

struct BibleSQLiteMigration {
    qint64 version = 0;
    QStringList statements;
};

} // namespace BibleKit
