/*
 * Lays out the tag editor around the TagDetailModel it owns and keeps the widgets in step with
 * that model. Edits to the name and colour go straight into the model's draft, and the refresh
 * methods copy derived state back out: the totals, the task rows and whether saving is available.
 * The buttons end in signals, with deletion passing through a confirmation first. The constructor
 * runs the three refreshes last, since they use labels and buttons it has to create beforehand.
 */
#include "Tasks/Widgets/Tags/TagDetailView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/PriorityBadge.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/List/TaskRowContent.h"
#include "Tasks/Widgets/Tags/PaletteColorPicker.h"
#include "Tasks/Widgets/Tags/TagDeletionConfirmation.h"
#include "Tasks/Widgets/Tags/TagNameField.h"

#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel* secondaryLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A task's completion mark: the filled check in the success colour, else an empty circle.
class CompletionMark : public QWidget {
public:
    CompletionMark(bool isCompleted, QWidget* parent) : QWidget(parent), m_isCompleted(isCompleted)
    {
        setFixedSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = m_isCompleted
                                 ? DesignSystem::SemanticColor::success().resolve(this)
                                 : DesignSystem::SystemColor::secondaryLabel().resolve(this);
        painter.setPen(QPen(color, 1.5));
        painter.setBrush(m_isCompleted ? QBrush(color) : QBrush(Qt::NoBrush));
        // The inset keeps the 1.5 px outline inside the 16 px widget, where half of the pen falls
        // outside the ellipse's own edge.
        painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        if (m_isCompleted) {
            painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The points are fixed for the 16 px size set in the constructor: down from the left
            // to (7, 10.8), then up to the right. A different widget size needs new points.
            painter.drawPolyline(QPolygonF{{4.5, 8.3}, {7, 10.8}, {11.5, 5.5}});
        }
    }

private:
    bool m_isCompleted;
};

} // namespace

// The model is moved into m_model first, because the picker's initial colour is read from it. This
// depends on m_model being declared ahead of m_colors; the model parameter itself is null from
// then on.
TagDetailView::TagDetailView(std::unique_ptr<TagDetailModel> model, QWidget* parent)
    : QWidget(parent), m_model(std::move(model)),
      m_name(new TagNameField(TagDetailModel::nameTitle, this)),
      m_colors(new PaletteColorPicker(m_model->draft().colorName, 10, this)),
      m_taskRows(new QVBoxLayout)
{
    setAccessibleName(m_model->accessibleName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    layout->addWidget(new DesignSystem::BrandSectionLabel(m_model->sectionTitle(), this));
    // Filling the field from code emits no textEdited, so the initial name is not written back to
    // the model as if the user had typed it.
    m_name->setText(m_model->draft().name);
    layout->addWidget(m_name);
    layout->addWidget(m_colors);
    // The model takes the name before refreshSave asks it whether saving is possible; the other
    // way round, the button would lag one edit behind.
    connect(m_name, &TagNameField::textEdited, this, [this](const QString& name) {
        m_model->setName(name);
        refreshSave();
    });
    // A colour choice only updates the draft. The save button's availability is recomputed on name
    // edits.
    connect(m_colors, &PaletteColorPicker::selectionChanged, this,
            [this](const QString& colorName) { m_model->setColorName(colorName); });

    layout->addSpacing(8);
    layout->addWidget(new DesignSystem::BrandSectionLabel(TagDetailModel::summaryTitle, this));
    layout->addWidget(makeSummary());

    layout->addSpacing(8);
    layout->addWidget(new DesignSystem::BrandSectionLabel(TagDetailModel::tasksTitle, this));
    m_taskRows->setSpacing(6);
    layout->addLayout(m_taskRows);

    layout->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    // Without this branch m_delete stays null, so code using deleteButton has to allow for that.
    if (m_model->showsDelete()) {
        m_delete = new DesignSystem::AppActionButton(
            TagDetailModel::deleteTitle,
            {.variant = DesignSystem::AppActionButtonVariant::destructive},
            [this] {
                // The tag is taken when the question is asked, and the same pointer goes out with
                // deletionConfirmed, so the answer refers to the tag the question was about.
                TagDefinition* tag = m_model->tag();
                m_confirmation =
                    TagDeletionConfirmation::ask(this, TagDetailModel::deletionMessage,
                                                 [this, tag] { emit deletionConfirmed(tag); });
            },
            this);
        buttons->addWidget(m_delete);
    }
    buttons->addStretch();
    m_cancel = new DesignSystem::AppActionButton(
        TagDetailModel::cancelTitle, {}, [this] { emit cancelRequested(); }, this);
    buttons->addWidget(m_cancel);
    m_save = new DesignSystem::AppActionButton(
        m_model->saveTitle(),
        {.variant = DesignSystem::AppActionButtonVariant::primary,
         .disabledReason = TagDetailModel::saveDisabledReason},
        [this] {
            // Asked again at the moment of the click, so a draft the model does not accept is
            // never emitted, whatever state the button shows.
            if (m_model->canSave())
                emit saveRequested(m_model->draft());
        },
        this);
    buttons->addWidget(m_save);
    layout->addLayout(buttons);
    layout->addStretch();

    refreshSummary();
    refreshTasks();
    refreshSave();
}

TagDetailView::~TagDetailView() = default;

void TagDetailView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A new tag's name takes the focus as the editor comes on screen; an existing tag's does not.
    if (!m_focusedOnce && m_model->isCreating())
        m_name->focusField();
    // Set on the first show whether or not the field took the focus, so hiding and showing the
    // editor again does not pull the keyboard back to the name.
    m_focusedOnce = true;
}

QWidget* TagDetailView::makeSummary()
{
    auto* summary = new QWidget(this);
    auto* form = new QFormLayout(summary);
    form->setContentsMargins(0, 0, 0, 0);
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The titles double as the keys of m_summary. refreshSummary looks up these same three and
    // uses the labels without a null check, so a title added there must be added here too.
    for (const QString& title :
         {TagDetailModel::openTitle, TagDetailModel::completedTitle, TagDetailModel::workedTitle}) {
        auto* value = new QLabel(summary);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Fixed-width digits keep the right-aligned values lined up with one another.
        value->setFont(DesignSystem::monospacedFont(
            DesignSystem::textStyleSize(DesignSystem::TextStyle::body), QFont::Normal));
        auto* label = new QLabel(title, summary);
        label->setBuddy(value);
        value->setAccessibleName(title);
        form->addRow(label, value);
        m_summary.insert(title, value);
    }
    return summary;
}

// The model gets the tasks first, because both refreshes read only from it.
void TagDetailView::setTasks(const QList<IssueTask*>& tasks)
{
    m_model->setTasks(tasks);
    refreshSummary();
    refreshTasks();
}

// Gives null for a title that is not one of the summary rows.
QLabel* TagDetailView::summaryValue(const QString& title) const
{
    return m_summary.value(title);
}

QStringList TagDetailView::listedTitles() const
{
    return m_listed;
}

void TagDetailView::refreshSummary()
{
    const TagDetailModel::Summary summary = m_model->summary();
    m_summary.value(TagDetailModel::openTitle)->setText(QString::number(summary.open));
    m_summary.value(TagDetailModel::completedTitle)->setText(QString::number(summary.completed));
    m_summary.value(TagDetailModel::workedTitle)->setText(summary.workedTime);
}

// Rebuilds the whole list from the model's sorted order instead of patching rows, so any change of
// tasks or of their order is covered by one path.
void TagDetailView::refreshTasks()
{
    // Taking an item out of the layout hands over its ownership, and the item does not own its
    // widget, so both are deleted. An empty layout returns null, which ends the loop.
    while (QLayoutItem* item = m_taskRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Stays alive until the function returns, on the early exit as well, so its scope covers every
    // widget added below.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_taskRows);
    m_listed.clear();
    const QList<IssueTask*> tasks = m_model->sortedTasks();
    if (tasks.isEmpty()) {
        m_taskRows->addWidget(secondaryLabel(TagDetailModel::noTasksText, this));
        return;
    }
    for (const IssueTask* task : tasks) {
        const bool completed = task->isCompleted();
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(new CompletionMark(completed, row));
        auto* title = new QLabel(task->title(), row);
        QFont font = title->font();
        font.setStrikeOut(completed);
        title->setFont(font);
        // A title is user text: left to automatic detection, one such as "<b>Plan</b>" would be
        // rendered as markup instead of shown as typed.
        title->setTextFormat(Qt::PlainText);
        // Ignoring the width hint lets a long title be cut off at the space available instead of
        // widening the whole detail column. The stretch of 1 then gives it the room the mark and
        // the badge leave.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(title, 1);
        line->addWidget(new DesignSystem::PriorityBadge(
            TaskRowContent::priorityLevel(task->priority()), false, row));
        row->setAccessibleName(task->title());
        m_taskRows->addWidget(row);
        m_listed.append(task->title());
    }
}

void TagDetailView::refreshSave()
{
    m_save->setAvailability(m_model->canSave(), std::nullopt, TagDetailModel::saveDisabledReason);
}

// The guarded pointer turns null once the dialog has deleted itself, so a result is usable only
// while the question is pending.
QMessageBox* TagDetailView::deletionConfirmation() const
{
    return m_confirmation;
}

#include "moc_TagDetailView.cpp"
