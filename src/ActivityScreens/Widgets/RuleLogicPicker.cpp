#include "ActivityScreens/Widgets/RuleLogicPicker.h"

#include "DesignSystem/Controls/AppHeaderTabs.h"

namespace RuleLogicPicker {

DesignSystem::AppSegmentedTabs* make(const QString& title, RuleLogic current,
                                     std::function<void(RuleLogic)> picked)
{
    auto* picker =
        new DesignSystem::AppSegmentedTabs(title,
                                           {{int(RuleLogic::all), QStringLiteral("Todos (E)")},
                                            {int(RuleLogic::any), QStringLiteral("Qualquer (OU)")}},
                                           int(current), 28);
    QObject::connect(picker, &DesignSystem::AppSegmentedTabs::selectionChanged, picker,
                     [picked = std::move(picked)](const QVariant& selection) {
                         picked(selection.toInt() == int(RuleLogic::any) ? RuleLogic::any
                                                                         : RuleLogic::all);
                     });
    return picker;
}

void show(DesignSystem::AppSegmentedTabs& picker, RuleLogic logic)
{
    picker.setSelection(int(logic));
}

} // namespace RuleLogicPicker
