// The failures of the feedback review, each with the sentence the person reads. The store's
// own file and decoding problems are `fileSystem` and `undecodable`, carrying their reason.
#pragma once

#include <QString>

namespace Assistant {

class VelmoFeedbackCaptureError {
public:
    enum class Kind {
        unsupportedSchema,
        unsafeCandidate,
        invalidQueue,
        queueLimitReached,
        candidateNotFound,
        undecodable,
        fileSystem,
    };

    VelmoFeedbackCaptureError() = default;

    static VelmoFeedbackCaptureError unsupportedSchema(qint64 version);
    static VelmoFeedbackCaptureError unsafeCandidate(QString message);
    static VelmoFeedbackCaptureError invalidQueue() { return {Kind::invalidQueue, {}, 0}; }
    static VelmoFeedbackCaptureError queueLimitReached()
    {
        return {Kind::queueLimitReached, {}, 0};
    }
    static VelmoFeedbackCaptureError candidateNotFound()
    {
        return {Kind::candidateNotFound, {}, 0};
    }
    static VelmoFeedbackCaptureError undecodable(QString reason);
    static VelmoFeedbackCaptureError fileSystem(QString reason);

    Kind kind() const { return m_kind; }
    qint64 version() const { return m_version; }
    QString errorDescription() const;

    bool operator==(const VelmoFeedbackCaptureError&) const = default;

private:
    VelmoFeedbackCaptureError(Kind kind, QString detail, qint64 version)
        : m_kind(kind), m_detail(std::move(detail)), m_version(version)
    {
    }
    Kind m_kind = Kind::invalidQueue;
    QString m_detail;
    qint64 m_version = 0;
};

} // namespace Assistant
