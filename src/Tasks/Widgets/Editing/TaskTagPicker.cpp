/*
 * Draws the task's tags as chips and opens a separate window to edit them. Chips, add button and
 * popover content all work on m_model: an edit in the popover changes the model, whose changed
 * signal rebuilds the chips here, while taskEdited goes on to the host. setPresented is the one
 * place that opens or closes the window, and the window's closing callback resets the state shared
 * with it.
 */
#include "Tasks/Widgets/Editing/TaskTagPicker.h"

#include "DesignSystem/Controls/ClosingPopup.h"
#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Controls/PopoverFocus.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"
#include "Tasks/Widgets/Editing/TaskTagPickerPopover.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// A tag chip: "#tag" on a capsule of its colour.
class TagChipButton final : public StyledButton {
public:
    TagChipButton(const QString& tag, const AdaptiveColor& color)
        : StyledButton(ButtonStyle::content), m_color(color)
    {
        setText(QStringLiteral("#") + tag);
        setLabelFont(textFont(TextStyle::caption, QFont::Medium));
        setForeground(color);
        setContentPadding(QMargins(10, 5, 10, 5));
        setAnimatesHover(true);
        setAccessibleName(QStringLiteral("Editar etiquetas: ") + tag);
        setAccessibleDescription(QStringLiteral("Abre a seleção de etiquetas desta tarefa"));
        setMaximumWidth(180);
    }

protected:
    // The same colour serves the text at full strength and the capsule at 15 percent. A radius of
    // half the height makes the ends round: a chip 24 high gets 12.
    void paintBackground(QPainter& painter, const QRectF& bounds) override
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color.withOpacity(0.15).resolve(this));
        painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    }

private:
    AdaptiveColor m_color;
};

// The add button: "etiqueta" after a plus, outlined by a faint capsule.
class TagAddButton final : public StyledButton {
public:
    TagAddButton() : StyledButton(ButtonStyle::content)
    {
        setText(QStringLiteral("etiqueta"));
        setSymbol(QStringLiteral("plus"), 10);
        setLabelFont(textFont(TextStyle::caption));
        setForeground(SystemColor::secondaryLabel());
        setContentPadding(QMargins(10, 5, 10, 5));
        setAnimatesHover(true);
        setAccessibleName(QStringLiteral("Adicionar etiqueta"));
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override
    {
        painter.setPen(QPen(SystemColor::secondaryLabel().withOpacity(0.35).resolve(this), 1));
        painter.setBrush(Qt::NoBrush);
        // A pen 1 wide is centred on its path, so the half-pixel inset keeps the whole outline
        // inside the button. Bounds of 80 by 24 give a path of 79 by 23 with a radius of 11.5.
        const QRectF line = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(line, line.height() / 2, line.height() / 2);
    }
};

// The popover's window: closes on an outside click and reports that it went.
class TagPopoverWindow final : public DesignSystem::ClosingPopup {
public:
    TagPopoverWindow(QWidget* content, std::function<void()> closed)
        : ClosingPopup(std::move(closed))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout makes the content a child of this window, so the two are deleted together.
        layout->addWidget(content);
    }
};

} // namespace

TaskTagPicker::TaskTagPicker(ScreenContext& context, IssueTask& task,
                             std::function<void()> onEdited, QWidget* parent)
    : QWidget(parent), m_model(context, task), m_flow(new FlowLayout(6, this)),
      m_add(new TagAddButton)
{
    setMinimumWidth(104);
    setMaximumWidth(190);
    m_flow->setContentsMargins(0, 0, 0, 0);
    // The add button toggles by the model's flag, whereas a chip only ever asks to open.
    connect(m_add, &QAbstractButton::clicked, this,
            [this] { setPresented(!m_model.isPresented()); });
    connect(&m_model, &TaskTagPickerModel::taskEdited, this, [onEdited = std::move(onEdited)] {
        if (onEdited)
            onEdited();
    });
    connect(&m_model, &TaskTagPickerModel::changed, this, &TaskTagPicker::refresh);
    refresh();
}

void TaskTagPicker::refresh()
{
    // refresh may be reached while a chip's click is still being handled, so chips are hidden at
    // once but deleted later, from the event loop.
    for (StyledButton* chip : m_chips) {
        m_flow->removeWidget(chip);
        chip->hide();
        chip->deleteLater();
    }
    m_chips.clear();
    // Taken out and added again after the loop, so that the add button stays behind the last chip.
    m_flow->removeWidget(m_add);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_flow);
    for (const QString& tag : m_model.taskTags()) {
        auto* chip = new TagChipButton(tag, m_model.color(tag));
        connect(chip, &QAbstractButton::clicked, this, [this] { setPresented(true); });
        m_flow->addWidget(chip);
        m_chips.push_back(chip);
    }
    m_flow->addWidget(m_add);
    updateGeometry();
}

// The popover's window has no parent and works on the model: it goes first, while the
// members its closing reaches are still here.
TaskTagPicker::~TaskTagPicker()
{
    DesignSystem::deleteBeforeOwner(m_popover, this);
}

void TaskTagPicker::setPresented(bool presented)
{
    // m_popover is a QPointer and turns null by itself when the window is destroyed, so it tells
    // whether a window exists. This makes repeated requests harmless: a second chip click with the
    // popover open changes nothing.
    if (presented == bool(m_popover))
        return;
    if (!presented) {
        m_popover->close();
        return;
    }
    // The model is told first because the popover's constructor reads the model to build its rows.
    m_model.setPresented(true);
    m_content = new TaskTagPickerPopover(m_model);
    // The state is reset here rather than beside close(), so that an outside click and a close
    // from code end the same way. m_content is a plain pointer and has to be cleared by hand, or
    // popoverContent() would go on returning a widget that is going away.
    auto* window = new TagPopoverWindow(m_content, [this] {
        m_content = nullptr;
        m_model.setPresented(false);
        m_add->setFocus(Qt::PopupFocusReason);
    });
    m_popover = window;
    window->adjustSize();
    // A window without a parent is placed in screen coordinates, hence the mapping. A field 30
    // high puts the popover's top 36 below the field's own top.
    window->move(mapToGlobal(QPoint(0, height() + 6)));
    window->show();
    DesignSystem::focusFirstField(*window);
}
