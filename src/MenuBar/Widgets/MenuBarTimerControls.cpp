/*
 * Offers the timer actions that fit the present state: controls for a running timer, for a paused
 * task, a menu to start one, or a message when today is empty. On each change refresh makes a form
 * from the model and, if it differs from the last, replaces the whole content widget with one
 * built for the form's kind. Clicks go back to the model, and starting a task passes through
 * start, which first checks that the task is still on offer. Menus carry their title as object
 * name, by which menu finds them.
 */
#include "MenuBar/Widgets/MenuBarTimerControls.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Controls/VerbatimMenuText.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "MenuBar/MenuBarStatusModel.h"
#include "Model/Tasks/IssueTask.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>

using namespace DesignSystem;

namespace {

// The text as at most two lines of `width`; what does not fit ends the second in an ellipsis.
QStringList twoLines(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    int secondStart = -1;
    for (int i = 0; i < 2; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width has to be set before the line's start and length are read, since it decides
        // where the text breaks.
        line.setLineWidth(width);
        if (i == 1)
            secondStart = line.textStart();
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // The second line is cut again from its start to the end of the whole text, not just to its
    // own break. If the text wraps as "one", "two", "three", the second line is made from "two
    // three" and ends in an ellipsis when that is too wide.
    if (secondStart >= 0)
        lines[1] = QFontMetrics(font).elidedText(text.mid(secondStart).trimmed(), Qt::ElideRight,
                                                 int(width));
    return lines;
}

// The running task's title: a content button, up to two lines, leading-aligned, the full
// width of the panel.
class TaskTitleButton : public StyledButton {
public:
    explicit TaskTitleButton(const QString& title, QWidget* parent = nullptr)
        : StyledButton(ButtonStyle::content, parent)
    {
        setText(title);
        setAccessibleName(title);
        setLabelFont(textFont(TextStyle::subheadline));
        setAnimatesHover(true);
        setFocusPolicy(Qt::StrongFocus);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const auto lines = twoLines(text(), font(), qMax(width, 1));
        // Counts at least one line. The extra 4 leaves 2 above and 2 below the text: two lines
        // with a spacing of 16 give 2 * 16 + 4 = 36.
        return int(qMax<qsizetype>(lines.size(), 1)) * QFontMetrics(font()).lineSpacing() + 4;
    }
    QSize sizeHint() const override
    {
        return {QFontMetrics(font()).horizontalAdvance(text()), heightForWidth(width())};
    }
    // A minimum width of 0 lets a long title wrap and be cut instead of forcing the panel wider.
    QSize minimumSizeHint() const override { return {0, QFontMetrics(font()).lineSpacing()}; }

protected:
    void paintLabel(QPainter& painter, const QRectF& bounds) override
    {
        const int lineSpacing = QFontMetrics(font()).lineSpacing();
        painter.setPen(foregroundColor());
        painter.setFont(font());
        // Starts 2 below the top, half of the 4 that heightForWidth adds. The lines come from the
        // same function that counted them there, so the text is broken by the same rule.
        QRectF line(bounds.left(), bounds.top() + 2, bounds.width(), lineSpacing);
        for (const QString& lineText : twoLines(text(), font(), bounds.width())) {
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, lineText);
            line.translate(0, lineSpacing);
        }
    }
};

// Passing the owner to the layout installs it there, so the owner must not have a layout yet. The
// margins are cleared because nested boxes would otherwise each add the style's own.
template <class Layout> Layout* tightLayout(QWidget* owner, int spacing)
{
    auto* layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* row(QWidget* owner, int spacing)
{
    return tightLayout<QHBoxLayout>(owner, spacing);
}

QVBoxLayout* column(QWidget* owner, int spacing)
{
    return tightLayout<QVBoxLayout>(owner, spacing);
}

AppActionButton* actionButton(const QString& title, const QString& systemImage,
                              AppActionButtonVariant variant, std::function<void()> action)
{
    // An empty symbol name becomes no symbol at all, which is how the text-only buttons are made.
    return new AppActionButton(
        title,
        {.systemImage = systemImage.isEmpty() ? std::nullopt : std::optional<QString>(systemImage),
         .variant = variant},
        std::move(action));
}

} // namespace

MenuBarTimerControls::MenuBarTimerControls(MenuBarStatusModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    connect(&m_model, &MenuBarStatusModel::changed, this, &MenuBarTimerControls::refresh);
    refresh();
}

QMenu* MenuBarTimerControls::menu(const QString& title) const
{
    // Searches only the present content, so a replaced form still waiting for deletion is not
    // found. The result is null when the form has no menu of that title, and it lasts only until
    // the next rebuild.
    return m_content ? m_content->findChild<QMenu*>(title) : nullptr;
}

void MenuBarTimerControls::refresh()
{
    MenuBarTimerForm form = MenuBarTimerForm::make(
        m_model.automaticTracking(), m_model.runningTimer(), m_model.pausedTask(),
        m_model.todaysTasks(), m_model.switchableTasks());
    // An equal form keeps the widgets, so a change that does not affect them leaves an open menu
    // and the focus alone. m_isBuilt is needed because the first form may equal the default one,
    // and nothing would then be built.
    if (m_isBuilt && form == m_form)
        return;
    m_form = std::move(form);
    m_isBuilt = true;
    // The old controls may be running the very click that led here: let them finish first.
    if (m_content) {
        // Hidden and taken out of the column now, because deletion waits for the event loop and
        // the old form would otherwise share the panel with the new one.
        m_content->hide();
        m_column->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = build();
    m_column->addWidget(m_content);
    // At once, not when the layout gets round to it, so the new form is there to be drawn.
    m_content->show();
}

QWidget* MenuBarTimerControls::build()
{
    switch (m_form.kind) {
    case MenuBarTimerForm::Kind::running:
        return runningControls();
    case MenuBarTimerForm::Kind::paused:
        return pausedControls();
    case MenuBarTimerForm::Kind::startMenu:
        return menuButton(m_form.startMenuTitle, QStringLiteral("play.circle"), m_form.todaysTasks,
                          false);
    case MenuBarTimerForm::Kind::emptyToday:
        break;
    }
    // Stands after the switch so that every path returns a widget, as refresh adds and shows the
    // result without a check.
    return emptyTodayControls();
}

QWidget* MenuBarTimerControls::runningControls()
{
    auto* box = new QWidget;
    // The leading colons are needed: the local variable has the function's name and hides it, even
    // in its own initialiser.
    auto* column = ::column(box, 12);

    auto* title = new TaskTitleButton(m_form.timerTitle);
    IssueTask* task = m_form.timerTask;
    connect(title, &QAbstractButton::clicked, this, [this, task] { m_model.openTaskDetail(task); });
    // A timer may run without a task. The title then still shows but is disabled with a reason, as
    // there is no detail to open.
    appDisabled(title, task == nullptr,
                QStringLiteral("Associe uma tarefa para limpar a sessão pausada"));
    column->addWidget(title);

    auto* buttons = new QWidget;
    auto* line = row(buttons, 8);
    // Pausing is offered only when tracking is manual. With automatic tracking the row starts with
    // "Parar timer"; without it, with "Pausar" and then "Parar".
    if (!m_form.automaticTracking)
        line->addWidget(actionButton(QStringLiteral("Pausar"), QStringLiteral("pause.circle"),
                                     AppActionButtonVariant::secondary,
                                     [this] { m_model.pause(); }));
    line->addWidget(actionButton(m_form.automaticTracking ? QStringLiteral("Parar timer")
                                                          : QStringLiteral("Parar"),
                                 QStringLiteral("stop.circle"), AppActionButtonVariant::primary,
                                 [this] { m_model.stop(); }));
    // Left out when there is nothing to switch to, so the button never opens an empty menu.
    if (!m_form.switchableTasks.isEmpty())
        line->addWidget(menuButton(QStringLiteral("Trocar tarefa"),
                                   QStringLiteral("arrow.left.arrow.right"), m_form.switchableTasks,
                                   true));
    line->addStretch();
    column->addWidget(buttons);
    return box;
}

QWidget* MenuBarTimerControls::pausedControls()
{
    auto* box = new QWidget;
    auto* column = ::column(box, 12);

    IssueTask* paused = m_form.pausedTask;
    // Goes through start like the menu entries do; the check there accepts the paused task even
    // when it is not among today's.
    auto* resume = actionButton(m_form.resumeTitle, QStringLiteral("play.circle"),
                                AppActionButtonVariant::primary, [this, paused] { start(paused); });
    // One line: a long title is cut to the panel's width rather than widening it.
    resume->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    column->addWidget(resume);

    auto* buttons = new QWidget;
    auto* line = row(buttons, 8);
    line->addWidget(menuButton(m_form.startMenuTitle, QStringLiteral("play.circle"),
                               m_form.todaysTasks, false));
    line->addWidget(actionButton(QStringLiteral("Limpar tarefa"), QString(),
                                 AppActionButtonVariant::secondary,
                                 [this] { m_model.clearPausedTask(); }));
    line->addStretch();
    column->addWidget(buttons);
    return box;
}

QWidget* MenuBarTimerControls::emptyTodayControls()
{
    auto* box = new QWidget;
    auto* column = ::column(box, 8);

    auto* message = new QWidget;
    auto* line = row(message, 6);
    line->addWidget(
        new SymbolLabel(QStringLiteral("stopwatch"), SystemColor::secondaryLabel(), 14));
    line->addWidget(new TintedLabel(m_form.emptyMessage, textFont(TextStyle::body),
                                    SystemColor::secondaryLabel()));
    line->addStretch();
    column->addWidget(message);

    auto* open = actionButton(QStringLiteral("Abrir Hoje"), QString(),
                              AppActionButtonVariant::secondary, [this] { m_model.openToday(); });
    // Aligned left, the button keeps its own width; without the alignment the column could stretch
    // it across the panel.
    column->addWidget(open, 0, Qt::AlignLeft);
    return box;
}

QWidget* MenuBarTimerControls::menuButton(const QString& title, const QString& systemImage,
                                          const QList<MenuBarTimerForm::Entry>& entries,
                                          bool isFixedSize)
{
    // The action is left empty because the click is connected below, once the menu it opens
    // exists.
    auto* button = actionButton(title, systemImage, AppActionButtonVariant::secondary, {});
    // The button owns the menu, so both go when refresh replaces the form.
    auto* menu = new QMenu(button);
    menu->setObjectName(title);
    for (const auto& entry : entries) {
        IssueTask* task = entry.task;
        // Each entry captures its own task pointer by value, and the pointer stays as it was when
        // the menu was built. That is why the click goes to start and not straight to the model.
        menu->addAction(verbatimMenuText(entry.title), this, [this, task] { start(task); });
    }
    connect(button, &QAbstractButton::clicked, menu, [button, menu] {
        // popup returns at once, where exec would hold this handler until the menu closes. The
        // point is 3 below the button's last pixel row: for a height of 30, bottomLeft is at 29
        // and the menu opens at 32.
        menu->popup(button->mapToGlobal(button->rect().bottomLeft() + QPoint(0, 3)));
    });
    button->setSizePolicy(isFixedSize ? QSizePolicy::Fixed : QSizePolicy::Preferred,
                          QSizePolicy::Fixed);
    return button;
}

// Only a task the panel still offers: the menu was built before the latest change.
void MenuBarTimerControls::start(IssueTask* task)
{
    // The pointer is only compared until it is found in the model's current lists, and
    // dereferenced after that. If a task has left today's list while its menu was open, and is not
    // the paused one, the click does nothing.
    if (task && (m_model.todaysTasks().contains(task) || m_model.pausedTask() == task))
        m_model.start(*task);
}
