/*
 * Builds each failure as a kind plus the one value its sentence needs, a version or a text, and
 * turns it into the Portuguese message on demand. Callers such as the capture service pass on only
 * that finished text or the whole value.
 */
#include "Assistant/Feedback/VelmoFeedbackCaptureError.h"

namespace Assistant {

VelmoFeedbackCaptureError VelmoFeedbackCaptureError::unsupportedSchema(qint64 version)
{
    return {Kind::unsupportedSchema, {}, version};
}

VelmoFeedbackCaptureError VelmoFeedbackCaptureError::unsafeCandidate(QString message)
{
    return {Kind::unsafeCandidate, std::move(message), 0};
}

VelmoFeedbackCaptureError VelmoFeedbackCaptureError::undecodable(QString reason)
{
    return {Kind::undecodable, std::move(reason), 0};
}

VelmoFeedbackCaptureError VelmoFeedbackCaptureError::fileSystem(QString reason)
{
    return {Kind::fileSystem, std::move(reason), 0};
}

QString VelmoFeedbackCaptureError::errorDescription() const
{
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added without a sentence.
    switch (m_kind) {
    case Kind::unsupportedSchema:
        // Version 3 reads as "formato v3"; this is the only kind whose message uses m_version.
        return QStringLiteral("A fila local usa o formato v%1, que esta versão do app não abre.")
            .arg(m_version);
    case Kind::unsafeCandidate:
        // The detail is already a full sentence here, whereas the undecodable and fileSystem kinds
        // insert it into their own.
        return m_detail;
    case Kind::invalidQueue:
        return QStringLiteral(
            "A fila local de melhorias não pode ser validada. O arquivo foi preservado.");
    case Kind::queueLimitReached:
        return QStringLiteral(
            "A fila local atingiu o limite de 100 candidatos. Revise ou descarte itens antes de continuar.");
    case Kind::candidateNotFound:
        return QStringLiteral("O candidato não existe mais na fila local.");
    case Kind::undecodable:
        return QStringLiteral(
                   "A fila local de melhorias não pode ser lida (%1). O arquivo foi preservado.")
            .arg(m_detail);
    case Kind::fileSystem:
        return QStringLiteral("Falha no arquivo da fila local de melhorias: %1").arg(m_detail);
    }
    return {};
}

} // namespace Assistant
