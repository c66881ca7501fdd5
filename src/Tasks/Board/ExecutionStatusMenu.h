// The small control that moves one task to another execution status: a trigger showing the
// status, and a list of the four statuses with the current one checked. The menu changes
// nothing itself; its host says which statuses may be chosen and what choosing one does, and
// learns each time the list opens or closes.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "Model/Tasks/ExecutionStatus.h"

#include <QList>
#include <functional>
#include <optional>

class IssueTask;

struct ExecutionStatusChoice {
    ExecutionStatus status = ExecutionStatus::todo;
    QString title;
    bool isEnabled = true;
    bool isCurrent = false;
};

class ExecutionStatusMenu {
public:
    using StatusPredicate = std::function<bool(ExecutionStatus)>;

    static inline const QString accessibilityLabel = QStringLiteral("Alterar estado");
    static inline const QString tooltipText = QStringLiteral("Mover para outro status");
    static inline const QString disabledReason =
        QStringLiteral("Este estado não está disponível para esta tarefa");
    static constexpr int tooltipDelayMs = 500;
    static constexpr qreal triggerGlyphDiameter = 14;
    static constexpr qreal rowGlyphDiameter = 15;

    ExecutionStatusMenu(ExecutionStatus status, StatusPredicate isStatusEnabled,
                        std::function<void(ExecutionStatus)> onSelect,
                        std::function<void(bool)> onPresentationChange = {});
    // Tells the host the list is closed when the menu goes away while it is open.
    ~ExecutionStatusMenu();
    ExecutionStatusMenu(const ExecutionStatusMenu&) = delete;
    ExecutionStatusMenu& operator=(const ExecutionStatusMenu&) = delete;

    // A card's menu: every status may be chosen.
    static StatusPredicate everyStatus();
    // The inspector's menu: while an open task blocks this one only blocked and done.
    static StatusPredicate statusesAllowedFor(const IssueTask& task);
    // The colour a status is drawn in when no tint is given.
    static const DesignSystem::AdaptiveColor& statusColor(ExecutionStatus status);

    ExecutionStatus status() const { return m_status; }
    void setStatus(ExecutionStatus status) { m_status = status; }
    std::optional<DesignSystem::AdaptiveColor> triggerTint;
    bool displaysTitle = false;
    bool showsTooltip = false;

    // The trigger's accessibility value.
    QString accessibilityValue() const { return title(m_status); }
    // Glyph, optional title and chevron sit this far apart in the trigger.
    int triggerSpacing() const { return triggerSpacing(displaysTitle); }
    static int triggerSpacing(bool displaysTitle) { return displaysTitle ? 7 : 2; }

    // One row per status, in the order todo, doing, blocked, done; each row asks the predicate
    // once.
    QList<ExecutionStatusChoice> choices() const;

    bool isPresented() const { return m_isPresented; }
    // The trigger's click opens a closed list and closes an open one.
    void toggle();
    // The platform dismissed the list.
    void dismiss();
    // A row's click: a disabled status is ignored (false); an enabled one, the current status
    // included, closes the list and is then handed to the host, which may delete the menu.
    bool choose(ExecutionStatus status);

private:
    void setPresented(bool isPresented);

    ExecutionStatus m_status;
    StatusPredicate m_isStatusEnabled;
    std::function<void(ExecutionStatus)> m_onSelect;
    std::function<void(bool)> m_onPresentationChange;
    bool m_isPresented = false;
};
