/*
 * Shows one activity segment for review in a scrolling column: its facts, its attribution, its
 * splitting and merging, and its past corrections. The constructor builds the controls once and
 * ties each to a call on `SegmentReviewModel`; when the model reports a change, `refresh` writes
 * its state back into them. Since the same controls are edited by the user and written by
 * `refresh`, a written value must not return as an edit. Three things prevent that: signals that
 * only the user's action sends, signal blockers, and a comparison for the split date.
 */
#include "ActivityScreens/Widgets/ActivitySegmentDetailView.h"

#include "ActivityScreens/RuleTitles.h"
#include "ActivityScreens/SegmentReviewModel.h"
#include "ActivityScreens/Widgets/SegmentTimeBars.h"
#include "Commands/ActivityIdentityCommands.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Tasks/IssueTask.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The box takes over the layout and the widgets in it. The layout may still be empty at this
// point: the segment rows and the corrections are filled in later by `refresh`.
QGroupBox* group(const QString& title, QLayout* content)
{
    auto* box = new QGroupBox(title);
    box->setLayout(content);
    return box;
}

QLabel* caption(const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
    // A palette role, not a fixed colour, so the text follows a change of theme.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// Removing a row also deletes its label and field, so no pointer to them may be kept. Row 0 is
// removed each time because the remaining rows move up.
void clearForm(QFormLayout* form)
{
    while (form->rowCount() > 0)
        form->removeRow(0);
}

} // namespace

ActivitySegmentDetailView::ActivitySegmentDetailView(std::unique_ptr<SegmentReviewModel> review,
                                                     QWidget* parent)
    : QWidget(parent), m_review(std::move(review))
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);

    m_segmentRows = new QFormLayout;
    column->addWidget(group(QStringLiteral("Segmento"), m_segmentRows));

    auto* attribution = new QFormLayout;
    m_task = new QComboBox;
    // `activated` is sent for a user's choice and not for `setCurrentIndex`, so `refresh` can set
    // the entry without calling the model. The item data carries the stable ID, which is empty for
    // "Sem tarefa".
    connect(m_task, &QComboBox::activated, this,
            [this](int i) { m_review->chooseTask(m_task->itemData(i).toString()); });
    attribution->addRow(QStringLiteral("Tarefa"), m_task);
    m_project = new QComboBox;
    connect(m_project, &QComboBox::activated, this,
            [this](int i) { m_review->chooseProject(m_project->itemData(i).toString()); });
    attribution->addRow(QStringLiteral("Projeto"), m_project);
    m_method = new QComboBox;
    // Entries are added in `allCases` order, so an entry's index is also its position in that
    // list. The handler below and `refresh` both count on this; an extra or reordered entry would
    // select the wrong method.
    for (const AttributionMethod method : allCases<AttributionMethod>())
        m_method->addItem(attributionMethodTitle(method));
    connect(m_method, &QComboBox::activated, this, [this](int i) {
        m_review->chooseMethod(allCases<AttributionMethod>()[std::size_t(i)]);
    });
    attribution->addRow(QStringLiteral("Método"), m_method);
    m_status = new QComboBox;
    for (const ActivityReviewStatus status : allCases<ActivityReviewStatus>())
        m_status->addItem(title(status));
    connect(m_status, &QComboBox::activated, this, [this](int i) {
        m_review->chooseReviewStatus(allCases<ActivityReviewStatus>()[std::size_t(i)]);
    });
    attribution->addRow(QStringLiteral("Revisão"), m_status);
    m_confidence = new QSlider(Qt::Horizontal);
    // The slider holds whole numbers, so a confidence from 0 to 1 is kept in thousandths: position
    // 735 is passed to the model as 0.735.
    m_confidence->setRange(0, 1000);
    m_confidence->setAccessibleName(QStringLiteral("Confiança"));
    connect(m_confidence, &QSlider::sliderMoved, this,
            [this](int v) { m_review->dragConfidence(v / 1000.0); });
    // Moves are passed on while the thumb is dragged; the release tells the model that the drag is
    // over.
    connect(m_confidence, &QSlider::sliderReleased, this,
            [this] { m_review->endConfidenceDrag(); });
    attribution->addRow(m_confidence);
    m_confidenceText = new QLabel;
    attribution->addRow(QStringLiteral("Confiança"), m_confidenceText);
    attribution->addRow(caption(SegmentReviewModel::attributionFooter));
    column->addWidget(group(QStringLiteral("Atribuição"), attribution));

    auto* time = new QVBoxLayout;
    auto* rangeRow = new QFormLayout;
    m_range = new QLabel;
    rangeRow->addRow(QStringLiteral("Janela válida"), m_range);
    time->addLayout(rangeRow);
    m_splitBar = new SegmentSplitBar;
    time->addWidget(m_splitBar);
    auto* pickerRow = new QFormLayout;
    m_splitDate = new QDateTimeEdit;
    m_splitDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    connect(m_splitDate, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& moment) {
        // This signal is also sent when code sets the date, so a moment equal to the model's is
        // not sent back. Comparing in UTC compares instants: 12:00 at UTC-3 equals 15:00 UTC.
        if (moment.toUTC() != m_review->splitDate().toUTC())
            m_review->setSplitDate(moment);
    });
    pickerRow->addRow(QStringLiteral("Dividir em"), m_splitDate);
    time->addLayout(pickerRow);
    m_split = new QPushButton(QStringLiteral("Dividir segmento"));
    connect(m_split, &QPushButton::clicked, this, [this] { m_review->split(); });
    time->addWidget(m_split, 0, Qt::AlignLeft);
    // A container of its own lets `refresh` show or hide the candidate, the bar and the button
    // with one call.
    m_mergeRows = new QWidget;
    auto* merge = new QVBoxLayout(m_mergeRows);
    merge->setContentsMargins(0, 0, 0, 0);
    auto* candidateRow = new QFormLayout;
    m_candidate = new QLabel;
    candidateRow->addRow(QStringLiteral("Próximo compatível"), m_candidate);
    merge->addLayout(candidateRow);
    m_mergeBar = new SegmentMergeBar;
    merge->addWidget(m_mergeBar);
    auto* mergeButton = new QPushButton(QStringLiteral("Mesclar com próximo"));
    connect(mergeButton, &QPushButton::clicked, this, [this] { m_review->merge(); });
    merge->addWidget(mergeButton, 0, Qt::AlignLeft);
    time->addWidget(m_mergeRows);
    auto* noCandidate = new QFormLayout;
    // The form is kept because the label beside the field is made by the form itself and can be
    // reached only through it.
    m_noCandidateRow = noCandidate;
    m_noCandidate = new QLabel(QStringLiteral("Sem próximo compatível"));
    noCandidate->addRow(QStringLiteral("Mesclagem"), m_noCandidate);
    time->addLayout(noCandidate);
    m_message = caption();
    time->addWidget(m_message);
    column->addWidget(group(QStringLiteral("Tempo"), time));

    m_corrections = new QVBoxLayout;
    column->addWidget(group(QStringLiteral("Correções"), m_corrections));
    auto* clear = new QPushButton(QStringLiteral("Limpar atribuição"));
    connect(clear, &QPushButton::clicked, this, [this] { m_review->clearAssignment(); });
    column->addWidget(clear, 0, Qt::AlignLeft);
    column->addStretch();

    auto* scroll = new QScrollArea;
    // The content takes the width of the viewport, so long captions wrap; this goes with the
    // horizontal bar being off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    connect(m_review.get(), &SegmentReviewModel::changed, this,
            &ActivitySegmentDetailView::refresh);
    // The first fill is called directly, as no change has been reported yet. It must stay last,
    // because it uses the controls created above.
    refresh();
}

ActivitySegmentDetailView::~ActivitySegmentDetailView() = default;

// Rewrites the whole view from the model on each change, with no comparison to what was shown
// before. The lists are rebuilt, while the fixed controls just get new values.
void ActivitySegmentDetailView::refresh()
{
    const ActivitySegment& segment = m_review->segment();
    clearForm(m_segmentRows);
    for (const auto& [label, value] : m_review->segmentRows())
        m_segmentRows->addRow(label, new QLabel(value));
    DesignSystem::showLaidOutChildren(*m_segmentRows);

    {
        // Clearing and refilling moves the current index several times; the blocker keeps those
        // steps silent until the closing brace.
        const QSignalBlocker blockTask(m_task);
        m_task->clear();
        m_task->addItem(QStringLiteral("Sem tarefa"), QString());
        for (IssueTask* task : m_review->taskChoices())
            m_task->addItem(task->title(), task->stableID());
        // `findData` gives -1 for an ID that is not among the choices, which leaves the box with
        // no entry selected. The project box below behaves the same way.
        m_task->setCurrentIndex(m_task->findData(m_review->selectedTaskID()));
    }
    {
        const QSignalBlocker blockProject(m_project);
        m_project->clear();
        m_project->addItem(QStringLiteral("Sem projeto"), QString());
        for (Project* project : m_review->inputs().projects)
            m_project->addItem(project->name(), project->stableID());
        m_project->setCurrentIndex(m_project->findData(m_review->selectedProjectID()));
    }
    const auto methods = allCases<AttributionMethod>();
    // The distance from the start of the list is the entry's index, so the third method gives 2.
    // No blocker is needed, since the box is connected through `activated` alone.
    m_method->setCurrentIndex(int(
        std::find(methods.begin(), methods.end(), segment.attributionMethod()) - methods.begin()));
    const auto statuses = allCases<ActivityReviewStatus>();
    m_status->setCurrentIndex(
        int(std::find(statuses.begin(), statuses.end(), segment.typedReviewStatus()) -
            statuses.begin()));
    // While the user holds the thumb its position is left alone; otherwise a refresh during the
    // drag would move it under the pointer. The text below is still updated.
    if (!m_confidence->isSliderDown()) {
        const QSignalBlocker blockSlider(m_confidence);
        // Rounded to the nearest step, not cut off: 0.7356 becomes 735.6 and then 736.
        m_confidence->setValue(qRound(m_review->shownConfidence() * 1000));
    }
    m_confidenceText->setText(m_review->confidenceText());

    m_range->setText(m_review->splitRangeDescription());
    const std::optional<double> fraction = m_review->splitFraction();
    // Without a fraction the bar is hidden, and the 0 set next is merely a filler.
    m_splitBar->setVisible(fraction.has_value());
    m_splitBar->setFraction(fraction.value_or(0));
    {
        const QSignalBlocker blockPicker(m_splitDate);
        // The picker works in local time, so the model's moment is converted before it is shown.
        m_splitDate->setDateTime(m_review->splitDate().toLocalTime());
    }
    // The flag means disabled: an open segment locks the picker, and the button below takes the
    // negated `canSplit` for the same reason.
    DesignSystem::appDisabled(m_splitDate, m_review->isOpen(),
                              SegmentReviewModel::splitPickerDisabledReason);
    DesignSystem::appDisabled(m_split, !m_review->canSplit(),
                              SegmentReviewModel::splitDisabledReason);
    const std::optional<QString> candidate = m_review->mergeCandidateStart();
    m_mergeRows->setVisible(candidate.has_value());
    // Opposite to the merge rows above, so exactly one of the two states is switched on.
    m_noCandidate->setVisible(!candidate);
    // Hiding the field alone would leave the word "Mesclagem" standing by itself.
    if (QWidget* label = m_noCandidateRow->labelForField(m_noCandidate))
        label->setVisible(!candidate);
    // Both the text and the dereferenced `mergeCandidate` rest on this check: a start text must
    // come only with a candidate present.
    if (candidate) {
        m_candidate->setText(*candidate);
        m_mergeBar->setDurations(
            IssueCommands::activityDurationMilliseconds(segment),
            IssueCommands::activityDurationMilliseconds(*m_review->inputs().mergeCandidate));
    }
    m_message->setVisible(m_review->operationMessage().has_value());
    m_message->setText(m_review->operationMessage().value_or(QString()));

    // `takeAt` hands over the item, and deleting a layout item does not delete its widget, so both
    // are deleted, the widget first while the item can still name it. The loop ends when the
    // layout is empty and null comes back.
    while (QLayoutItem* item = m_corrections->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Needs its name: an unnamed temporary would be gone before the rows below are added. It is
    // created after the old rows are removed and lives to the end of the method.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_corrections);
    const QList<AttributionCorrection*> corrections = m_review->shownCorrectionList();
    if (corrections.isEmpty())
        m_corrections->addWidget(caption(QStringLiteral("Sem correções registradas")));
    // Each correction gives two labels, its time and then its summary, in the order the model
    // lists them.
    for (const AttributionCorrection* correction : corrections) {
        m_corrections->addWidget(caption(
            formattedPTBR(correction->createdAt(), DateStyle::abbreviated, TimeStyle::standard)));
        auto* summary = new QLabel(SegmentReviewModel::correctionSummary(*correction));
        summary->setWordWrap(true);
        summary->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
        m_corrections->addWidget(summary);
    }
}

#include "moc_ActivitySegmentDetailView.cpp"
