// The review of one tracked segment in the detail column: what was recorded, the attribution
// pickers and the confidence slider, the split and merge controls with their bars, the last
// corrections and "Limpar atribuição". It draws the review model and forwards each choice.
#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QDateTimeEdit;
class QFormLayout;
class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;
class SegmentMergeBar;
class SegmentReviewModel;
class SegmentSplitBar;

class ActivitySegmentDetailView final : public QWidget {
    Q_OBJECT
public:
    explicit ActivitySegmentDetailView(std::unique_ptr<SegmentReviewModel> review,
                                       QWidget* parent = nullptr);
    ~ActivitySegmentDetailView() override;

    SegmentReviewModel& review() const { return *m_review; }
    QPushButton* splitButton() const { return m_split; }
    QDateTimeEdit* splitPicker() const { return m_splitDate; }

private:
    void refresh();

    std::unique_ptr<SegmentReviewModel> m_review;
    QFormLayout* m_segmentRows;
    QComboBox* m_task;
    QComboBox* m_project;
    QComboBox* m_method;
    QComboBox* m_status;
    QSlider* m_confidence;
    QLabel* m_confidenceText;
    QLabel* m_range;
    SegmentSplitBar* m_splitBar;
    QDateTimeEdit* m_splitDate;
    QPushButton* m_split;
    QWidget* m_mergeRows;
    QLabel* m_candidate;
    SegmentMergeBar* m_mergeBar;
    QLabel* m_noCandidate;
    QFormLayout* m_noCandidateRow;
    QLabel* m_message;
    QVBoxLayout* m_corrections;
};
