/*
 * Turns the diagnostics into what a settings section shows and says. The value and button getters
 * read the diagnostics on each call, so they follow its current state. The constructor listens to
 * the one changed signal and splits it into availabilityChanged, announcement and changed, with
 * m_lastAvailability telling whether the availability moved. Actions go straight to the
 * diagnostics, and their effects come back through that signal.
 */
#include "Assistant/AILocalDiagnosticsSectionModel.h"

namespace Assistant {

using Status = AILocalAvailability::Status;

QString AILocalDiagnosticsSectionModel::availabilityHeader()
{
    return QStringLiteral("Disponibilidade local");
}

QString AILocalDiagnosticsSectionModel::technologyLabel()
{
    return QStringLiteral("Tecnologia");
}

QString AILocalDiagnosticsSectionModel::technologyValue()
{
    return QStringLiteral("Modelo local do sistema");
}

QString AILocalDiagnosticsSectionModel::statusLabel()
{
    return QStringLiteral("Estado");
}

QString AILocalDiagnosticsSectionModel::languageLabel()
{
    return QStringLiteral("Idioma do teste");
}

QString AILocalDiagnosticsSectionModel::testHeader()
{
    return QStringLiteral("Teste manual sem dados pessoais");
}

QString AILocalDiagnosticsSectionModel::explanation()
{
    // The quoted question repeats the opening of the runtime's prompt, so the two must change
    // together.
    return QStringLiteral(
        "Ao clicar em Testar, o modelo local receberá somente a pergunta fictícia fixa “Quanto é um mais um?”. Nenhuma tarefa, e-mail, nota ou conteúdo da Bíblia será lido por este diagnóstico. A resposta não é salva nem exibida.");
}

QString AILocalDiagnosticsSectionModel::note()
{
    // The 20 seconds are written out, not derived from AILocalDiagnosticsModel::timeLimit; a new
    // limit needs a new text here.
    return QStringLiteral(
        "Limite de espera: 20 segundos. Este painel não altera permissões, preferências ou os outros recursos de IA. O modelo é gerenciado pelo sistema; este diagnóstico não identifica seus pesos nem verifica assinaturas de serviços externos.");
}

QString AILocalDiagnosticsSectionModel::progressAccessibleName()
{
    return QStringLiteral("Teste local em andamento");
}

QString AILocalDiagnosticsSectionModel::resultIdentifier()
{
    return QStringLiteral("ai-local-diagnostic-result");
}

QString AILocalDiagnosticsSectionModel::statusText(Status status)
{
    switch (status) {
    case Status::available:
        return QStringLiteral("Disponível");
    case Status::deviceNotEligible:
        return QStringLiteral("Computador não compatível");
    case Status::intelligenceNotEnabled:
        return QStringLiteral("Modelo local não habilitado");
    case Status::modelNotReady:
        return QStringLiteral("Modelo ainda não pronto");
    case Status::unsupportedSystem:
        return QStringLiteral("Versão do sistema não compatível");
    case Status::frameworkUnavailable:
        return QStringLiteral("Framework indisponível neste build");
    case Status::unknown:
        // Shares the last return with any status that has no case above, which then reads as
        // unavailable for an unidentified reason.
        break;
    }
    return QStringLiteral("Indisponível por motivo não identificado");
}

QString AILocalDiagnosticsSectionModel::statusDetail(Status status)
{
    // Answered before the dereference below, because the temporary there has no language answer:
    // for an available model it would give the sentence about unconfirmed Portuguese. For the
    // other statuses disabledReason always holds a text, so the dereference finds a value.
    if (status == Status::available)
        return QStringLiteral("O sistema informa que o modelo local está disponível.");
    // Every other status is explained by the same sentence that disables the test.
    return *AILocalAvailability{status, std::nullopt}.disabledReason();
}

// The diagnostics are held by reference and must outlive this object. m_lastAvailability starts at
// the current value, so a first signal about the state alone does not raise availabilityChanged.
AILocalDiagnosticsSectionModel::AILocalDiagnosticsSectionModel(AILocalDiagnosticsModel& diagnostics,
                                                               QObject* parent)
    : QObject(parent), m_diagnostics(diagnostics), m_lastAvailability(diagnostics.availability())
{
    connect(&m_diagnostics, &AILocalDiagnosticsModel::changed, this,
            [this](const AILocalDiagnosticsState& previous) {
                // The signal does not say what moved. If a test is started just after the model
                // became unavailable, it comes twice, first for the availability and then for the
                // failed state, and only the first raises availabilityChanged.
                if (m_diagnostics.availability() != m_lastAvailability) {
                    // Stored before the signal goes out, so a slot that causes another change is
                    // compared with the new value.
                    m_lastAvailability = m_diagnostics.availability();
                    emit availabilityChanged();
                }
                // The state before and the section flag go along, since whether there is something
                // to say depends on the transition and on the section being shown.
                if (const auto spoken = m_diagnostics.state().accessibilityAnnouncement(
                        previous, m_isSectionActive))
                    emit announcement(*spoken);
                // Emitted for either kind of change, after the more specific signals.
                emit changed();
            });
}

QString AILocalDiagnosticsSectionModel::statusValue() const
{
    return statusText(m_diagnostics.availability().status);
}

QString AILocalDiagnosticsSectionModel::detail() const
{
    return statusDetail(m_diagnostics.availability().status);
}

QString AILocalDiagnosticsSectionModel::languageValue() const
{
    const std::optional<bool> supports = m_diagnostics.availability().supportsPortuguese;
    // Absent is a third answer, not a no: with modelNotReady, for example, the language was never
    // asked about and reads as not verified.
    if (!supports)
        return QStringLiteral("Português do Brasil · não verificado");
    return *supports ? QStringLiteral("Português do Brasil · compatível")
                     : QStringLiteral("Português do Brasil · não compatível");
}

QString AILocalDiagnosticsSectionModel::message() const
{
    return m_diagnostics.state().message();
}

AILocalDiagnosticsSectionModel::Button AILocalDiagnosticsSectionModel::refreshButton() const
{
    // Read once, so that the enabled flag and the reason describe the same moment.
    const bool running = isRunning();
    return {QStringLiteral("Atualizar diagnóstico"), QStringLiteral("arrow.triangle.2.circlepath"),
            !running,
            running ? std::optional(QStringLiteral("Aguarde ou cancele o teste em andamento."))
                    : std::nullopt};
}

AILocalDiagnosticsSectionModel::Button AILocalDiagnosticsSectionModel::testButton() const
{
    // One value decides both fields: the button is enabled exactly when there is no reason to
    // show. A running test is not considered here; startTest ignores a call made during one.
    const std::optional<QString> reason = m_diagnostics.availability().disabledReason();
    return {QStringLiteral("Testar IA local"), QStringLiteral("cpu"), !reason, reason};
}

AILocalDiagnosticsSectionModel::Button AILocalDiagnosticsSectionModel::cancelButton() const
{
    // Enabled without a condition, because cancelTest does nothing when no test is in flight and a
    // late click therefore changes nothing.
    return {QStringLiteral("Cancelar teste"), QStringLiteral("xmark"), true, std::nullopt};
}

} // namespace Assistant

#include "moc_AILocalDiagnosticsSectionModel.cpp"
