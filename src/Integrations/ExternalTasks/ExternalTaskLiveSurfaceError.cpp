/*
 * Puts the provider's display name before a fixed Portuguese text, which begins with a space to
 * separate the two.
 */
#include "Integrations/ExternalTasks/ExternalTaskLiveSurfaceError.h"

QString ExternalTaskLiveSurfaceError::errorDescription() const
{
    return ExternalTaskProviders::displayName(configurationUnavailableForSavedSession) +
           QStringLiteral(" possui uma conexão salva, mas a configuração OAuth deste build está "
                          "ausente ou inválida. Reconecte depois de corrigir a configuração; os "
                          "dados da overview estão incompletos.");
}
