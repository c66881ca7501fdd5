/*
 * Words the directory's records for display: status and type names, table cells and the labelled
 * rows of the identity section. The usage and insights cells show a figure only for an "active"
 * status and otherwise fall through to consent(), which the empty-list text of the activity cards
 * uses too.
 */
#include "Admin/AdminUserDirectoryCopy.h"

#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/CountPhrase.h"

#include <algorithm>

namespace AdminUserDirectoryCopy {

QString consent(const QString& status)
{
    // The status is a plain string, so an unrecognised one, or an empty one, ends at
    // "Indisponível" instead of failing.
    if (status == u"active")
        return QStringLiteral("Compartilhamento ativo");
    if (status == u"revoked")
        return QStringLiteral("Consentimento revogado");
    if (status == u"outdated")
        return QStringLiteral("Consentimento desatualizado");
    if (status == u"localOnly")
        return QStringLiteral("Não compartilhados");
    return QStringLiteral("Indisponível");
}

QString userType(ForumUserType type)
{
    switch (type) {
    case ForumUserType::user:
        return QStringLiteral("Usuário");
    case ForumUserType::developer:
        return QStringLiteral("Desenvolvedor");
    case ForumUserType::owner:
        return QStringLiteral("Dono");
    }
    // All enumerators return above; this covers a value outside them.
    return {};
}

QString accountStatus(ForumAccountStatus status)
{
    switch (status) {
    case ForumAccountStatus::active:
        return QStringLiteral("Ativa");
    case ForumAccountStatus::suspended:
        return QStringLiteral("Suspensa");
    case ForumAccountStatus::deleted:
        return QStringLiteral("Excluída");
    }
    return {};
}

QString sequenceCell(const AdminUserDirectoryRow& row)
{
    return row.sequenceNumber ? QString::number(*row.sequenceNumber) : QStringLiteral("Pendente");
}

QString emailOrCode(const AdminUserDirectoryRow& row)
{
    // The code stands in only when the email is absent, not when it is an empty string.
    return row.identity.email.value_or(row.identity.code);
}

QString usageCell(const AdminUserDirectoryRow& row)
{
    // Without active sharing the cell gives the reason instead of a number, so a zero is not
    // mistaken for real usage. Negative seconds are raised to 0 before formatting.
    if (row.usage.status == u"active")
        return TaskLogic::formatDuration(std::max<qint64>(row.usage.trackedSeconds, 0));
    return consent(row.usage.status);
}

QString insightsCell(const AdminUserDirectoryRow& row)
{
    // Same rule as usageCell: with "active" and a count of 3 the cell reads "3", with "revoked" it
    // reads "Consentimento revogado".
    if (row.insights.status == u"active")
        return QString::number(row.insights.count);
    return consent(row.insights.status);
}

QString loadedCount(qsizetype count)
{
    // The singular form goes first, then the plural.
    return CountPhrase::of(count, QStringLiteral("perfil carregado"),
                           QStringLiteral("perfis carregados"));
}

QList<LabelledValue> identityRows(const AdminUserDirectoryRow& row)
{
    // The rows appear in this order. A missing number gets a fuller sentence here than the table's
    // "Pendente". Any identity kind but "apple" reads as provisional, and an unset isPrivateEmail
    // counts as false, which is why that text says only that no relay was reported.
    return {
        {QStringLiteral("UUID"), row.profileId.toString(QUuid::WithoutBraces).toLower()},
        {QStringLiteral("Número"), row.sequenceNumber
                                       ? QString::number(*row.sequenceNumber)
                                       : QStringLiteral("Ainda não atribuído pelo servidor")},
        {QStringLiteral("Cadastro UTC"), row.registeredAt},
        {QStringLiteral("E-mail / código"), emailOrCode(row)},
        {QStringLiteral("Origem"), row.identity.kind == u"apple"
                                       ? QStringLiteral("Sign in with Apple")
                                       : QStringLiteral("Identidade provisória")},
        {QStringLiteral("E-mail oculto"), row.identity.isPrivateEmail.value_or(false)
                                              ? QStringLiteral("Relay privado da Apple")
                                              : QStringLiteral("Não informado como relay")},
        {QStringLiteral("Estado da conta"), accountStatus(row.accountStatus)},
    };
}

} // namespace AdminUserDirectoryCopy
