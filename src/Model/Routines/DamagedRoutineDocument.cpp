/*
 * Tries to save a copy of the unreadable document beside the suite's file and logs one warning for
 * whichever of three outcomes occurs. The result tells the caller whether it may overwrite the
 * stored document.
 */
#include "Model/Routines/DamagedRoutineDocument.h"

#include "Platform/Files/OwnerOnlyFile.h"
#include "Platform/Files/SetAsidePath.h"

#include <QDateTime>
#include <QtDebug>

namespace DamagedRoutineDocument {

bool setAside(const Platform::UserDefaults& defaults, const QString& key,
              const QByteArray& document, const QString& problem)
{
    const QString suitePath = defaults.filePath();
    if (suitePath.isEmpty()) {
        // The text goes through "%s" so that a percent sign in the key or problem isn't read as a
        // format.
        qWarning("%s",
                 qPrintable(
                     QStringLiteral(
                         "Parte dos dados em \"%1\" não pôde ser lida (%2) e foi deixada de lado.")
                         .arg(key, problem)));
        return true;
    }
    // For a suite file "app.conf" and key "routines", the base path is "app.conf.routines".
    const QString copyPath = Platform::SetAsidePath::unusedBeside(suitePath + u'.' + key,
                                                                  QDateTime::currentDateTimeUtc());
    // write returns the failure's text, and an empty string means the copy was written.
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
