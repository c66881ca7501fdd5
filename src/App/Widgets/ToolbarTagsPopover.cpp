#include "App/Widgets/ToolbarTagsPopover.h"

#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/ToolbarPopoverActions.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "Model/Projects/ProjectPalette.h"
#include "Model/Tasks/TagDefinition.h"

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
        setFixedSize(18, 18);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("Cor da etiqueta"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(DesignSystem::ProjectPalette::color(m_color).resolve(this));
        painter.drawEllipse(QRectF(rect()).adjusted(3, 3, -3, -3));
    }

private:
    QString m_color;
};

} // namespace

ToolbarTagsPopover::ToolbarTagsPopover(MainWindowState& state, ToolbarPopoverActions& actions,
                                       QWidget* parent)
    : QWidget(parent), m_state(state), m_actions(actions), m_rows(new QVBoxLayout),
      m_name(new QLineEdit(this))
{
    setMinimumWidth(280);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DesignSystem::ScreenHeader(QStringLiteral("Etiquetas")));
    m_rows->setSpacing(2);
    layout->addLayout(m_rows);

    auto* creation = new QHBoxLayout;
    m_name->setPlaceholderText(QStringLiteral("Nova etiqueta"));
    m_name->setAccessibleName(QStringLiteral("Nova etiqueta"));
    connect(m_name, &QLineEdit::returnPressed, this, &ToolbarTagsPopover::create);
    auto* add = new DesignSystem::AppActionButton(
        QStringLiteral("Criar"), QStringLiteral("plus"),
        DesignSystem::AppActionButtonVariant::primary, true, DesignSystem::ControlSize::small,
        std::nullopt, std::nullopt, [this] { create(); }, this);
    creation->addWidget(m_name, 1);
    creation->addWidget(add);
    layout->addLayout(creation);

    // Queued: a row's own click may change the tags, and its row must outlive that click.
    connect(&state, &MainWindowState::searchChanged, this, &ToolbarTagsPopover::rebuildRows,
            Qt::QueuedConnection);
    connect(&state, &MainWindowState::changed, this, &ToolbarTagsPopover::rebuildRows,
            Qt::QueuedConnection);
    rebuildRows();
}

QWidget* ToolbarTagsPopover::tagRow(const QString& name) const
{
    return findChild<QWidget*>(QStringLiteral("tag:") + name);
}

void ToolbarTagsPopover::create()
{
    if (m_actions.createTagFromToolbar(m_name->text(), QStringLiteral("blue")))
        m_name->clear();
}

void ToolbarTagsPopover::rebuildRows()
{
    QStringList shown;
    for (const TagDefinition* tag : m_state.queries().tagDefinitions())
        shown.append(tag->stableID() + QLatin1Char('\n') + tag->name() + QLatin1Char('\n') +
                     tag->colorName());
    if (shown == m_shown)
        return;
    m_shown = shown;
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_state.queries().tagDefinitions().isEmpty()) {
        auto* empty = new QLabel(QStringLiteral("Nenhuma etiqueta"), this);
        empty->setForegroundRole(QPalette::PlaceholderText);
        m_rows->addWidget(empty);
    }
    for (TagDefinition* tag : m_state.queries().tagDefinitions()) {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* dot = new ColorDot(tag->colorName(), row);
        connect(dot, &QAbstractButton::clicked, this, [this, dot, tag] {
            QMenu menu(this);
            for (const QString& color : ProjectPalette::names())
                menu.addAction(color, this, [this, tag, color] {
                    m_actions.changeTagColorFromToolbar(*tag, color);
                });
            menu.exec(dot->mapToGlobal(QPoint(0, dot->height())));
        });
        auto* name = new QPushButton(QStringLiteral("#") + tag->name(), row);
        name->setObjectName(QStringLiteral("tag:") + tag->name());
        name->setFlat(true);
        name->setCursor(Qt::PointingHandCursor);
        name->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 4px;"));
        connect(name, &QPushButton::clicked, this,
                [this, tag] { m_actions.selectTagFromToolbar(*tag); });
        DesignSystem::AppIconButtonOptions options;
        options.hitTarget = 22;
        options.glyphSize = 12;
        auto* remove = new DesignSystem::AppIconButton(
            QStringLiteral("Excluir etiqueta"), QStringLiteral("trash"), options,
            [this, tag] { m_actions.deleteTag(*tag); }, row);
        line->addWidget(dot);
        line->addWidget(name, 1);
        line->addWidget(remove);
        m_rows->addWidget(row);
    }
}
