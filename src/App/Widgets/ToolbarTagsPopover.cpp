#include "App/Widgets/ToolbarTagsPopover.h"

#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/ToolbarPopoverActions.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Model/Projects/ProjectPalette.h"
#include "Model/Tasks/TagDefinition.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Actions/TagEditorDraft.h"
#include "Tasks/Tags/TagListPageModel.h"
#include "Tasks/Tags/TagToolbarTexts.h"
#include "Tasks/Widgets/Tags/TagDeletionConfirmation.h"
#include "Tasks/Widgets/Tags/TagNameField.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace {

// A round swatch of a palette colour.
class ColorDot : public QAbstractButton {
public:
    ColorDot(const QString& colorName, QWidget* parent)
        : QAbstractButton(parent), m_color(colorName)
    {
        setFixedSize(28, 28);
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("Alterar cor"));
        setAccessibleName(QStringLiteral("Cor da etiqueta"));
        setAccessibleDescription(DesignSystem::ProjectPalette::displayName(colorName));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(DesignSystem::ProjectPalette::color(m_color).resolve(this));
        painter.drawEllipse(QRectF(rect()).adjusted(5, 5, -5, -5));
    }

private:
    QString m_color;
};

// A tag's row: its whole area chooses the tag; its context menu offers the deletion.
class TagRowButton : public QPushButton {
public:
    TagRowButton(const QString& text, std::function<void()> remove, QWidget* parent)
        : QPushButton(text, parent), m_remove(std::move(remove))
    {
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu menu(this);
        menu.addAction(TagListPageModel::deleteItem, this, [this] { m_remove(); });
        menu.exec(event->globalPos());
    }

private:
    std::function<void()> m_remove;
};

int taskCount(const TagDefinition& tag, const QList<IssueTask*>& tasks)
{
    return TagListPageModel::tagCounts({const_cast<TagDefinition*>(&tag)}, tasks).first().total;
}

} // namespace

ToolbarTagsPopover::ToolbarTagsPopover(MainWindowState& state, ToolbarPopoverActions& actions,
                                       QWidget* parent)
    : QWidget(parent), m_state(state), m_actions(actions), m_rows(new QVBoxLayout),
      m_name(new TagNameField(TagToolbarTexts::nameTitle, this)), m_error(new QLabel(this))
{
    setMinimumWidth(332);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_header = new DesignSystem::ScreenHeader(TagToolbarTexts::title, QStringLiteral("tag"));
    layout->addWidget(m_header);
    m_rows->setSpacing(4);
    layout->addLayout(m_rows);

    auto* creation = new QHBoxLayout;
    connect(m_name, &TagNameField::submitted, this, &ToolbarTagsPopover::create);
    auto* add = new DesignSystem::AppActionButton(
        TagToolbarTexts::save, QStringLiteral("checkmark"),
        DesignSystem::AppActionButtonVariant::primary, true, DesignSystem::ControlSize::small,
        std::nullopt, std::nullopt, [this] { create(); }, this);
    creation->addWidget(m_name, 1);
    creation->addWidget(add, 0, Qt::AlignTop);
    layout->addLayout(creation);

    // Each refusal shows its own reason under the creation row.
    m_error->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
    QPalette danger = m_error->palette();
    danger.setColor(QPalette::WindowText, DesignSystem::SemanticColor::danger().resolve(this));
    m_error->setPalette(danger);
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_error);

    // Queued: a row's own click may change the tags, and its row must outlive that click.
    connect(&state, &MainWindowState::searchChanged, this, &ToolbarTagsPopover::rebuildRows,
            Qt::QueuedConnection);
    connect(&state, &MainWindowState::changed, this, &ToolbarTagsPopover::rebuildRows,
            Qt::QueuedConnection);
    rebuildRows();
}

QLineEdit* ToolbarTagsPopover::nameField() const
{
    return m_name->lineEdit();
}

QWidget* ToolbarTagsPopover::tagRow(const QString& name) const
{
    return findChild<QWidget*>(QStringLiteral("tag:") + name);
}

void ToolbarTagsPopover::create()
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty())
        return;
    const std::optional<QString> refusal =
        m_actions.createTag(TagEditorDraft{name, QStringLiteral("blue")});
    if (refusal) {
        m_error->setText(*refusal);
        m_error->setVisible(!refusal->isEmpty());
        m_name->focusField();
        return;
    }
    m_error->hide();
    m_name->clear();
}

void ToolbarTagsPopover::rebuildRows()
{
    const QList<TagDefinition*>& tags = m_state.queries().tagDefinitions();
    const QList<IssueTask*>& tasks = m_state.queries().tasks();
    QStringList shown;
    for (const TagDefinition* tag : tags)
        shown.append(tag->stableID() + QLatin1Char('\n') + tag->name() + QLatin1Char('\n') +
                     tag->colorName() + QLatin1Char('\n') +
                     QString::number(taskCount(*tag, tasks)));
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_header->setAccessibleName(TagToolbarTexts::tagCountText(int(tags.size())));
    m_header->setStatus(QString::number(tags.size()));
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (tags.isEmpty()) {
        auto* empty = new QLabel(TagToolbarTexts::emptyTitle + QLatin1Char('\n') +
                                     TagToolbarTexts::emptyDescription,
                                 this);
        empty->setForegroundRole(QPalette::PlaceholderText);
        m_rows->addWidget(empty);
    }
    for (TagDefinition* tag : tags) {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* dot = new ColorDot(tag->colorName(), row);
        connect(dot, &QAbstractButton::clicked, this, [this, dot, tag] {
            QMenu menu(this);
            for (const QString& color : ProjectPalette::names()) {
                QAction* choice = menu.addAction(
                    DesignSystem::ProjectPalette::displayName(color), this,
                    [this, tag, color] { m_actions.changeTagColorFromToolbar(*tag, color); });
                choice->setCheckable(true);
                choice->setChecked(color == tag->colorName());
            }
            menu.exec(dot->mapToGlobal(QPoint(0, dot->height())));
        });
        const int count = taskCount(*tag, tasks);
        auto* name = new TagRowButton(
            QStringLiteral("#") + tag->name() + QStringLiteral("    ") + QString::number(count),
            [this, tag] {
                TagDeletionConfirmation::ask(this, TagListPageModel::deletionMessage(tag->name()),
                                             [this, tag] { m_actions.deleteTag(*tag); });
            },
            row);
        name->setObjectName(QStringLiteral("tag:") + tag->name());
        name->setAccessibleName(tag->name());
        name->setAccessibleDescription(TagListPageModel::taskCountText(count));
        name->setFlat(true);
        name->setCursor(Qt::PointingHandCursor);
        name->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 4px;"));
        name->setMinimumHeight(34);
        connect(name, &QPushButton::clicked, this,
                [this, tag] { m_actions.selectTagFromToolbar(*tag); });
        line->addWidget(name, 1);
        line->addWidget(dot);
        m_rows->addWidget(row);
    }
}
