// The review of one tracked segment in the detail column: what was recorded, its attribution
// (task, project, method, review status, confidence) with the choices that re-attribute it,
// its last corrections, and the split and merge of its time. It shows the host's selected
// segment, reads its corrections from the screens' `ActivityRecords` and the tasks and projects
// from their shared queries; every change is one call of the window's `ActivitySegmentWriter`,
// which records the correction and saves.
#pragma once

#include "ActivityScreens/ActivitySegmentWriter.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <optional>

class ActivityRecords;
class ActivitySegment;
class AttributionCorrection;
class IssueTask;
class Project;
class ScreenHost;

class SegmentReviewModel : public QObject {
    Q_OBJECT
public:
    static inline const QString attributionFooter = QStringLiteral(
        "Escolher uma tarefa preenche o projeto dela, marca o método como cronômetro manual, a confiança como 1,00 e a revisão como aceita. Escolher só um projeto marca a confiança em pelo menos 0,85 e a revisão como aceita. A confiança só é gravada ao soltar o controle.");
    static inline const QString splitPickerDisabledReason =
        QStringLiteral("Encerre a sessão antes de escolher o ponto de divisão");
    static inline const QString splitDisabledReason =
        QStringLiteral("Escolha um ponto dentro da sessão para dividi-la");
    static constexpr int shownCorrections = 5;

    // What the review shows, as last read.
    struct Inputs {
        ActivitySegment* segment = nullptr;
        QList<IssueTask*> tasks;                   // newest created first
        QList<Project*> projects;                  // by name
        QList<AttributionCorrection*> corrections; // this segment's, newest first
        ActivitySegment* mergeCandidate = nullptr;
    };
    // `host`, `records` and `writer` must outlive the review, which reads them once made.
    SegmentReviewModel(const ScreenHost& host, const ActivityRecords& records,
                       ActivitySegmentWriter& writer, QObject* parent = nullptr);

    // Reads the selected segment and what goes with it again; nothing while none is selected.
    // A new segment, or a changed start or end, resets the split point.
    void reload();
    const Inputs& inputs() const { return m_inputs; }
    ActivitySegment& segment() const { return *m_inputs.segment; }

    // "App", "Bundle", "Início", "Fim" (closed only), "Duração", "Janela", and "Domínio" and
    // "Caminho" when recorded.
    QList<QPair<QString, QString>> segmentRows() const;

    QList<IssueTask*> taskChoices() const;
    QString selectedTaskID() const;
    QString selectedProjectID() const;
    void chooseTask(const QString& stableID);
    void chooseProject(const QString& stableID);
    void chooseMethod(AttributionMethod method);
    void chooseReviewStatus(ActivityReviewStatus status);
    // A slider drag only drafts; its release records the drafted value.
    void dragConfidence(double value);
    void endConfidenceDrag();
    double shownConfidence() const;
    QString confidenceText() const;
    void clearAssignment();

    QList<AttributionCorrection*> shownCorrectionList() const;
    // "manual_assignment: unassigned -> Revisar contrato".
    static QString correctionSummary(const AttributionCorrection& correction);

    const QDateTime& splitDate() const { return m_splitDate; }
    void setSplitDate(const QDateTime& moment);
    bool isOpen() const;
    bool canSplit() const;
    QString splitRangeDescription() const;
    std::optional<double> splitFraction() const;
    void split();
    // "Próximo compatível" with the candidate's start; none without a candidate.
    std::optional<QString> mergeCandidateStart() const;
    void merge();

    const std::optional<QString>& operationMessage() const { return m_operationMessage; }

signals:
    void changed();

private:
    void resetSplitDate();

    const ScreenHost& m_host;
    const ActivityRecords& m_records;
    ActivitySegmentWriter& m_writer;
    Inputs m_inputs;
    QDateTime m_shownStart;
    std::optional<QDateTime> m_shownEnd;
    QDateTime m_splitDate;
    std::optional<double> m_draftConfidence;
    std::optional<QString> m_operationMessage;
};
