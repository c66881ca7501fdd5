/*
 * Assembles the sample by calling the makers in dependency order and moving their results into one
 * bundle. Records refer to each other by raw pointers taken from the owning lists; these stay
 * valid because moving a unique_ptr leaves its object in place.
 */
#include "Model/Demo/DemoDataFactory.h"

#include "Model/Demo/DemoActivitySegments.h"
#include "Model/Demo/DemoAttribution.h"
#include "Model/Demo/DemoWorkItems.h"

DemoDataBundle DemoDataFactory::makeFoundationSample(const QDateTime& now,
                                                     const Platform::Clock& clock)
{
    DemoDataBundle bundle;
    bundle.projects = DemoWorkItems::makeProjects(clock);
    std::vector<std::unique_ptr<IssueTask>> made =
        DemoWorkItems::makeTasks(now, bundle.projects, clock);
    bundle.checklistItems = DemoWorkItems::makeChecklistItems(now, made, clock);

    Project* mainProject = bundle.projects[0].get();
    // Indexes follow creation order: 0 is the planning task, 3 the models task and 2, used for the
    // rule, the privacy task.
    const DemoActivitySegments::Targets targets{made[0].get(), made[3].get(), mainProject};
    bundle.activitySegments = DemoActivitySegments::makeRecent(now, targets, clock);
    for (auto& segment : DemoActivitySegments::makeHistory(now, targets, clock))
        bundle.activitySegments.push_back(std::move(segment));

    DemoAttribution::Rule rule =
        DemoAttribution::makeRule(now, made[2].get(), bundle.projects[2].get(), clock);
    bundle.attributionRules.push_back(std::move(rule.rule));
    bundle.ruleTriggers = std::move(rule.triggers);
    bundle.ruleActions = std::move(rule.actions);
    // Recent segments fill positions 0 to 5 and the history follows them, so appending it does not
    // shift 2 and 5.
    bundle.attributionCorrections = DemoAttribution::makeCorrections(
        now, bundle.activitySegments[2].get(), bundle.activitySegments[5].get(), made[0].get(),
        mainProject);
    bundle.wellnessCheckIns = DemoAttribution::makeCheckIns(now, clock);

    // Today's two tasks lead, so the first one is the sample's primary task.
    for (const int index : {0, 4, 1, 2, 3})
        bundle.tasks.push_back(std::move(made[size_t(index)]));
    // `made` now holds null pointers, so anything that indexes it has to stay above the loop.
    return bundle;
}
