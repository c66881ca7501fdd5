/*
 * Answers with a future that is already finished and holds a failure, so the caller has nothing to
 * wait for; the reason is noAccountText().
 */
#include "Sync/PersonalCloud/NoPersonalCloudAccountIdentity.h"

#include "Platform/Core/Result.h"

QString NoPersonalCloudAccountIdentity::noAccountText()
{
    return QStringLiteral("Nenhuma conta de nuvem pessoal está conectada neste computador.");
}

QFuture<Platform::Result<QString, QString>> NoPersonalCloudAccountIdentity::currentRecordName()
{
    return QtFuture::makeReadyFuture(
        Platform::Result<QString, QString>(Platform::failure(noAccountText())));
}
