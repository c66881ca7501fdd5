// The review queue as the file "queue.json" in the folder ".velmo-feedback-review" of the
// application folder (or of a folder given for tests and isolated runs): compact JSON with
// sorted keys, at most 100 candidates and 524,288 bytes, the folder 0700 and the file 0600,
// replaced atomically. A file it cannot read is never repaired or written over; it stays as it
// was and the caller gets the error. Operations of one store never interleave.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackQueueStoring.h"

#include <QMutex>
#include <QString>

namespace Assistant {

class FileVelmoFeedbackQueueStore final : public VelmoFeedbackQueueStoring {
public:
    static constexpr qsizetype maximumCandidates = 100;
    static constexpr qint64 maximumBytes = 524288;
    static inline const QString folderName = QStringLiteral(".velmo-feedback-review");
    static inline const QString fileName = QStringLiteral("queue.json");

    // An empty `directory` stands for the application folder's ".velmo-feedback-review".
    // Nothing is created until a save.
    explicit FileVelmoFeedbackQueueStore(QString directory = {});

    Result<QList<VelmoFeedbackCandidate>> load() override;
    Result<void> save(const QList<VelmoFeedbackCandidate>& candidates) override;
    Result<void> removeAll() override;

    // The queue folder this store uses; empty when the system names no data folder.
    QString directory() const { return m_directory; }

private:
    Result<void> removeQueueLocked();
    Result<QString> requireDirectory() const;

    QString m_directory;
    QMutex m_lock;
};

} // namespace Assistant
