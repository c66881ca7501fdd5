// One skill's run outcomes over the scripted model, as a table: each case sets the model's
// availability and replies, the time limit and whether the caller stops waiting, and names
// the value the caller gets and the state the skill then shows.
#pragma once

#include "Assistant/VelmoSkillContext.h"
#include "Assistant/VelmoSkillControl.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Printers.h"
#include "TestWait.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace TestSupport {

// A scripted model and a control of its own over a fresh in-memory store.
struct SkillHarness {
    Platform::ScriptedLanguageModel model;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Assistant::VelmoSkillControl control{*defaults, [this] { return model.isAvailable(); }};

    Assistant::VelmoSkillContext context(std::chrono::milliseconds limit = noLimit)
    {
        return {model, control, limit};
    }
};

template <class T> struct SkillOutcomeCase {
    const char* name;
    std::vector<Platform::LanguageModelAnswer> replies; // fewer than requests: the rest wait
    std::optional<T> expected;
    Assistant::VelmoSkillState state;
    bool modelAvailable = true;
    bool callerStopsWaiting = false; // once a request waits
    std::chrono::milliseconds limit = noLimit;
};

template <class T>
using SkillStart = std::function<QFuture<std::optional<T>>(Assistant::VelmoSkillContext,
                                                           Platform::CancellationToken)>;

template <class T>
void expectOutcomes(Assistant::VelmoSkill skill, const std::vector<SkillOutcomeCase<T>>& cases,
                    const SkillStart<T>& start)
{
    for (const SkillOutcomeCase<T>& c : cases) {
        SCOPED_TRACE(c.name);
        SkillHarness harness;
        if (!c.modelAvailable)
            harness.model.setAvailability(Platform::LanguageModelAvailability::unavailable(
                Platform::LanguageModelUnavailableReason::frameworkUnavailable));
        for (const Platform::LanguageModelAnswer& reply : c.replies)
            harness.model.enqueueReply(reply);
        const Platform::CancellationSource caller;
        const QFuture<std::optional<T>> result = start(harness.context(c.limit), caller.token());
        if (c.callerStopsWaiting) {
            ASSERT_TRUE(
                TestSupport::waitFor([&] { return harness.model.waitingCount() > 0; }, patienceMs));
            caller.cancel();
        }
        ASSERT_TRUE(waitUntilFinished(result));
        EXPECT_TRUE(result.result() == c.expected);
        EXPECT_EQ(harness.control.state(skill), c.state);
        if (!c.modelAvailable) {
            EXPECT_TRUE(harness.model.requests().isEmpty()) << "an unavailable model is not asked";
        }
        if (c.limit != noLimit || c.callerStopsWaiting) {
            EXPECT_TRUE(
                TestSupport::waitFor([&] { return harness.model.waitingCount() == 0; }, patienceMs))
                << "the generation is stopped";
        }
    }
}

} // namespace TestSupport
