#include "Model/Routines/DamagedRoutineDocument.h"

#include "Platform/Files/OwnerOnlyFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtDebug>

namespace DamagedRoutineDocument {

namespace {

// Beside the suite's file, under a name not yet taken.
QString keptCopyPath(const QString& suitePath, const QString& key)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd'T'HHmmss'Z'");
    const QString base = QStringLiteral("%1.%2.damaged-%3").arg(suitePath, key, stamp);
    QString candidate = base;
    for (int attempt = 2; QFileInfo::exists(candidate); ++attempt)
        candidate = QStringLiteral("%1-%2").arg(base).arg(attempt);
    return candidate;
}

} // namespace

bool setAside(const Platform::UserDefaults& defaults, const QString& key,
              const QByteArray& document, const QString& problem)
{
    const QString suitePath = defaults.filePath();
    if (suitePath.isEmpty()) {
        qWarning("%s",
                 qPrintable(
                     QStringLiteral(
                         "Parte dos dados em \"%1\" não pôde ser lida (%2) e foi deixada de lado.")
                         .arg(key, problem)));
        return true;
    }
    const QString copyPath = keptCopyPath(suitePath, key);
    if (const QString failure = Platform::OwnerOnlyFile::write(copyPath, document);
        !failure.isEmpty()) {
        qWarning(
            "%s",
            qPrintable(
                QStringLiteral(
                    "Parte dos dados em \"%1\" não pôde ser lida (%2), e a cópia do original em %3 não pôde ser gravada (%4); nada é gravado sobre ele.")
                    .arg(key, problem, copyPath, failure)));
        return false;
    }
    qWarning(
        "%s",
        qPrintable(
            QStringLiteral(
                "Parte dos dados em \"%1\" não pôde ser lida (%2); o original foi guardado em %3.")
                .arg(key, problem, copyPath)));
    return true;
}

} // namespace DamagedRoutineDocument
