/*
 * Holds the consent box and the outcome of the last save, and tells the view through signals.
 * Ticking the box opens the way to `accept`, which stores the receipt and then emits either
 * `changed` alone or `changed` followed by `accepted`.
 */
#include "Settings/LegalConsentModel.h"

#include "Platform/Core/Result.h"
#include "Settings/LegalAcceptanceStore.h"

LegalConsentModel::LegalConsentModel(Platform::UserDefaults& defaults, const Platform::Clock& clock,
                                     QObject* parent)
    : QObject(parent), m_defaults(defaults), m_clock(clock)
{
}

void LegalConsentModel::setDidReadAndAccept(bool value)
{
    // An unchanged value emits nothing, so a view that writes the box back on `changed` does not
    // loop.
    if (value == m_didReadAndAccept)
        return;
    m_didReadAndAccept = value;
    emit changed();
}

QString LegalConsentModel::acceptHint() const
{
    return m_didReadAndAccept ? QStringLiteral("Continua no modo local")
                              : QStringLiteral("Aceite para continuar");
}

std::optional<QString> LegalConsentModel::disabledReason() const
{
    if (canAccept())
        return std::nullopt;
    return QStringLiteral("Leia e aceite os termos para continuar");
}

std::optional<QString> LegalConsentModel::saveErrorAccessibleName() const
{
    if (!m_saveError)
        return std::nullopt;
    return QStringLiteral("Falha ao salvar o aceite: ") + *m_saveError;
}

void LegalConsentModel::accept()
{
    if (!canAccept())
        return;
    const auto result = LegalAcceptanceStore::accept(m_defaults, m_clock);
    // The box stays ticked, so `canAccept` still holds and the user can try again.
    if (!result) {
        m_saveError = result.error();
        emit changed();
        return;
    }
    // An earlier error is cleared and announced before `accepted`, so its listeners find the model
    // already up to date.
    m_saveError.reset();
    emit changed();
    emit accepted();
}

#include "moc_LegalConsentModel.cpp"
