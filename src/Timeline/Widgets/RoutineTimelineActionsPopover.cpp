/*
 * Turns one occurrence into a row of buttons, each carrying the action it stands for. The
 * constructor reads the marker and zone once and keeps neither, so a popover left open does not
 * follow later changes. A click emits actionChosen with that button's action and does nothing
 * more; carrying it out and closing the popover are left to the receiver.
 */
#include "Timeline/Widgets/RoutineTimelineActionsPopover.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Timeline/TimelinePopoverContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;

RoutineTimelineActionsPopover::RoutineTimelineActionsPopover(const TimelineMarker& item,
                                                             const QTimeZone& zone, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    auto* content = new QWidget;
    // 290 - 2 * 16 = 258, the room inside the surface made below with the same two numbers.
    content->setFixedWidth(290 - 2 * 16);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto* name = new QLabel(item.label);
    name->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    auto* time = new QLabel(RoutineTimelinePopoverContent::timeText(item, zone));
    time->setFont(textFont(TextStyle::caption));
    time->setForegroundRole(QPalette::PlaceholderText);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(4);
    heading->addWidget(name);
    heading->addWidget(time);
    column->addLayout(heading);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // Read once and shared by all the buttons, so they are enabled or disabled together.
    const bool done = RoutineTimelinePopoverContent::buttonsDisabled(item);
    auto addButton = [&](const QString& title, const QString& symbol,
                         RoutineTimelineAction action) {
        auto* button = new StyledButton(ButtonStyle::popoverAction);
        button->setText(title);
        if (!symbol.isEmpty())
            button->setSymbol(symbol, 11);
        button->setLabelFont(textFont(TextStyle::caption, QFont::Medium));
        button->setContentPadding(QMargins(4, 4, 4, 4));
        appDisabled(button, done, RoutineTimelinePopoverContent::doneReason);
        // The action is captured by value because the parameter is gone by the time of a click; a
        // reference would dangle.
        connect(button, &QAbstractButton::clicked, this,
                [this, action] { emit actionChosen(action); });
        row->addWidget(button);
        // Kept in the order shown, left to right: the snoozes as snoozeIntervals() lists them,
        // then the completing button last. Code that picks from buttons() by position depends on
        // this.
        m_buttons.append(button);
    };
    // The same seconds make both the title and the action, so a button cannot announce one delay
    // and send another. The empty symbol leaves these buttons without an icon.
    for (double seconds : RoutineTimelinePopoverContent::snoozeIntervals())
        addButton(RoutineTimelinePopoverContent::snoozeTitle(seconds), QString(),
                  RoutineTimelineAction::snooze(seconds));
    addButton(QStringLiteral("Concluir"), QStringLiteral("checkmark.circle.fill"),
              RoutineTimelineAction::complete());
    column->addLayout(row);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppPopoverSurface(290, 16, false, content));
}

#include "moc_RoutineTimelineActionsPopover.cpp"
