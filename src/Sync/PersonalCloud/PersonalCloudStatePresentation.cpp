/*
 * Turns a sync state into what the user sees: a Portuguese title, an explanation, a symbol name
 * and a tone. make() first picks out the states that carry data and hands the remaining ones to a
 * switch over the plain enum. A migration state carries only blocker ids, so their summaries are
 * looked up in the list the caller passes along. The functions keep no state, but
 * migrationPresentation() and requiresAccountAdoptionDecision() must agree on which ids call for a
 * decision by the user.
 */
#include "Sync/PersonalCloud/PersonalCloudStatePresentation.h"

#include <QLocale>

namespace CloudStates = PersonalCloudSyncStates;

namespace {

const QString shieldSymbol = QStringLiteral("lock.shield");
// Goes with two tones, danger for a full quota and warning for a conflict or a recoverable error,
// so the tone cannot be inferred from the symbol.
const QString warningTriangle = QStringLiteral("exclamationmark.triangle.fill");
const QString circlingArrows = QStringLiteral("arrow.triangle.2.circlepath");

// Returns a copy of the first match, so the result does not depend on the list staying alive.
// Finding none is an ordinary outcome that both callers skip over.
std::optional<PersonalCloudReadinessBlocker>
blockerWith(PersonalCloudBlockerID id, const QList<PersonalCloudReadinessBlocker>& blockers)
{
    for (const PersonalCloudReadinessBlocker& blocker : blockers)
        if (blocker.id == id)
            return blocker;
    return std::nullopt;
}

// The order of the tests is the priority, and one match hides all other ids. For accountChanged
// together with storeLocationMigration, only the text on the changed account appears, in the
// danger tone.
PersonalCloudStatePresentation migrationPresentation(const QList<PersonalCloudBlockerID>& ids,
                                         const QList<PersonalCloudReadinessBlocker>& blockers)
{
    const QString title = QStringLiteral("Migração necessária");
    if (ids.contains(PersonalCloudBlockerID::accountChanged))
        return {title,
                QStringLiteral("Outra conta da nuvem pessoal entrou neste computador. Os dados locais continuam intactos e nada foi enviado nem apagado: passar este acervo para a conta atual exige uma decisão explícita sua."),
                QStringLiteral("person.crop.circle"), PersonalCloudStatePresentation::Tone::danger};
    if (ids.contains(PersonalCloudBlockerID::accountMarkerUnreadable))
        return {title,
                QStringLiteral("O marcador que registra a conta dona deste computador está ilegível ou veio de outro formato. Por segurança nada é reutilizado, enviado ou apagado até você confirmar que estes dados pertencem à conta da nuvem pessoal atual."),
                shieldSymbol, PersonalCloudStatePresentation::Tone::danger};
    // Ranks below the two cases above and has the milder tone: its text reports a check that does
    // not exist and asks the user for no decision.
    if (ids.contains(PersonalCloudBlockerID::accountIsolationUnverified))
        return {title,
                QStringLiteral("Este build não verifica a qual conta da nuvem pessoal os dados locais pertencem. Enquanto essa verificação não existir, nada é enviado nem apagado."),
                shieldSymbol, PersonalCloudStatePresentation::Tone::warning};
    // Summaries follow the order of the ids, not that of the blocker list, and an id without an
    // entry adds nothing.
    QStringList summaries;
    for (const PersonalCloudBlockerID id : ids)
        if (const auto blocker = blockerWith(id, blockers))
            summaries.append(blocker->summary);
    // Covers both an empty id list and ids that are all unknown to the blocker list, so the
    // explanation is not left blank.
    return {title,
            summaries.isEmpty() ? QStringLiteral("A ativação depende de gates ainda abertos.")
                                : summaries.join(QLatin1Char(' ')),
            shieldSymbol, PersonalCloudStatePresentation::Tone::warning};
}

PersonalCloudStatePresentation plainPresentation(CloudStates::Plain state)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point to
    // a state added without its text.
    switch (state) {
    case CloudStates::Plain::local:
        return {QStringLiteral("Local"),
                QStringLiteral("Os dados pessoais ficam somente neste computador. Nenhum banco remoto está ativo neste build."),
                QStringLiteral("externaldrive"), PersonalCloudStatePresentation::Tone::neutral};
    case CloudStates::Plain::checking:
        return {QStringLiteral("Checando a nuvem pessoal"),
                QStringLiteral("Consultando o estado da conta da nuvem pessoal."), circlingArrows,
                PersonalCloudStatePresentation::Tone::info};
    // Kept apart from the synced state on purpose of meaning: an account that is ready proves no
    // transfer, so the tone is info, and success is left to CloudStates::Synced.
    case CloudStates::Plain::available:
        return {QStringLiteral("Conta disponível"),
                QStringLiteral("A conta da nuvem pessoal está pronta, mas nada foi enviado ainda. Sincronizado só aparece depois de um evento real de importação/exportação."),
                QStringLiteral("info.circle"), PersonalCloudStatePresentation::Tone::info};
    case CloudStates::Plain::syncing:
        return {QStringLiteral("Sincronizando"),
                QStringLiteral("Importação ou exportação em andamento."), circlingArrows,
                PersonalCloudStatePresentation::Tone::info};
    case CloudStates::Plain::offline:
        return {QStringLiteral("Offline"),
                QStringLiteral("A nuvem pessoal está inacessível no momento. Os dados locais continuam autoritativos."),
                QStringLiteral("wifi.slash"), PersonalCloudStatePresentation::Tone::warning};
    case CloudStates::Plain::noAccount:
        return {QStringLiteral("Conta ausente"),
                QStringLiteral("Nenhuma conta da nuvem pessoal utilizável neste computador. Iniciar sessão com a Apple no Fórum não substitui a conta da nuvem pessoal."),
                QStringLiteral("person.crop.circle"), PersonalCloudStatePresentation::Tone::warning};
    case CloudStates::Plain::restricted:
        return {QStringLiteral("Restrito"),
                QStringLiteral("A conta da nuvem pessoal está restrita para esta operação."),
                QStringLiteral("lock"), PersonalCloudStatePresentation::Tone::danger};
    case CloudStates::Plain::quota:
        return {QStringLiteral("Quota cheia"),
                QStringLiteral("O banco privado da nuvem pessoal está sem espaço. Nada foi apagado localmente."),
                warningTriangle, PersonalCloudStatePresentation::Tone::danger};
    case CloudStates::Plain::conflict:
        return {QStringLiteral("Conflito"),
                QStringLiteral("Duas edições indistinguíveis aguardam decisão. Nenhuma versão foi descartada."),
                warningTriangle, PersonalCloudStatePresentation::Tone::warning};
    }
    // Reached only by a value that no case handles; the presentation is then an empty-initialized
    // one.
    return {};
}

} // namespace

PersonalCloudStatePresentation
PersonalCloudStatePresentation::make(const PersonalCloudSyncState& state,
                                     const QList<PersonalCloudReadinessBlocker>& blockers)
{
    if (const auto* synced = std::get_if<CloudStates::Synced>(&state)) {
        // A default QLocale follows the application's default locale, so the date and time format
        // may vary while the sentence around them stays Portuguese.
        const QLocale locale;
        // Converted before the date and time are split, because the day can change too: 02:30 UTC
        // is shown as 23:30 of the previous day at UTC-3.
        const QDateTime at = synced->at.toLocalTime();
        return {QStringLiteral("Sincronizado"),
                QStringLiteral("Último evento bem-sucedido às ") +
                    locale.toString(at.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                    locale.toString(at.time(), QLocale::ShortFormat) + QLatin1Char('.'),
                QStringLiteral("checkmark.circle.fill"), PersonalCloudStatePresentation::Tone::success};
    }
    // The failure's message becomes the explanation unchanged, so whoever fills it in must write
    // it for the user.
    if (const auto* error = std::get_if<CloudStates::RecoverableError>(&state))
        return {QStringLiteral("Erro recuperável"), error->failure.message, warningTriangle,
                PersonalCloudStatePresentation::Tone::warning};
    if (const auto* waiting = std::get_if<CloudStates::MigrationRequired>(&state))
        return migrationPresentation(waiting->ids, blockers);
    // std::get throws std::bad_variant_access when the state holds another alternative, so a new
    // state that carries data needs its own branch above this line.
    return plainPresentation(std::get<CloudStates::Plain>(state));
}

// Lists entries in the order of the ids, repeating an id that occurs twice, and is empty for
// states other than MigrationRequired. Account ids get no priority here: accountChanged with
// storeLocationMigration, looked up in PersonalCloudBlockerInventory::current(), gives only the
// storeLocationMigration entry, although the presentation speaks of the account.
QList<PersonalCloudReadinessBlocker>
PersonalCloudStatePresentation::describableBlockers(
    const PersonalCloudSyncState& state, const QList<PersonalCloudReadinessBlocker>& blockers)
{
    QList<PersonalCloudReadinessBlocker> listed;
    if (const auto* waiting = std::get_if<CloudStates::MigrationRequired>(&state))
        for (const PersonalCloudBlockerID id : waiting->ids)
            if (const auto blocker = blockerWith(id, blockers))
                listed.append(*blocker);
    return listed;
}

// True for the same two ids that migrationPresentation() shows in the danger tone, so the two must
// change together. accountIsolationUnverified alone gives false.
bool PersonalCloudStatePresentation::requiresAccountAdoptionDecision(
    const PersonalCloudSyncState& state)
{
    // Null for any other kind of state; the && below then yields false without touching the ids.
    const auto* waiting = std::get_if<CloudStates::MigrationRequired>(&state);
    return waiting && (waiting->ids.contains(PersonalCloudBlockerID::accountChanged) ||
                       waiting->ids.contains(PersonalCloudBlockerID::accountMarkerUnreadable));
}
