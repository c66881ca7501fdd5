/*
 * Checks how a disabled control explains itself, first as a plain choice of text and then on a
 * real widget. The text is picked from the reason, the hint or the title, in that order. On the
 * widget the reason appears as a tooltip and as the accessible description, and enabling the
 * control again takes both back.
 */
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace DesignSystem;

TEST(AppDisabledReasonTest, TheDisabledTextComesFromTheReasonThenTheHintThenTheTitle)
{
    struct Case {
        std::optional<QString> hint;
        std::optional<QString> reason;
        QString expected;
    };
    // What decides is whether the optional holds a value, not whether its text is useful: in the
    // last case a QString() reason still wins over the hint.
    const Case cases[] = {
        {std::nullopt, std::nullopt, QStringLiteral("Salvar indisponível neste momento")},
        {QStringLiteral("Salva a tarefa"), std::nullopt, QStringLiteral("Salva a tarefa")},
        {QStringLiteral("Salva a tarefa"), QStringLiteral("Sem conexão"),
         QStringLiteral("Sem conexão")},
        {QStringLiteral("Salva a tarefa"), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(disabledText(QStringLiteral("Salvar"), c.hint, c.reason), c.expected);
    }
}

TEST(AppDisabledReasonTest, ADisabledControlExplainsItselfAndAnEnabledOneIsLeftAlone)
{
    QWidget control;
    control.setAccessibleDescription(QStringLiteral("Salva a tarefa"));
    // The flag says whether to disable. With false the reason is passed but has no effect: no
    // tooltip is made and the description stays.
    appDisabled(&control, false, QStringLiteral("Sem conexão"));
    EXPECT_TRUE(control.isEnabled());
    EXPECT_EQ(AppDisabledReason::of(&control)->tooltip(), nullptr);
    EXPECT_EQ(control.accessibleDescription(), QStringLiteral("Salva a tarefa"));

    appDisabled(&control, true, QStringLiteral("Sem conexão"));
    EXPECT_FALSE(control.isEnabled());
    // Stops the test if there is no tooltip, as the lines below dereference it.
    ASSERT_NE(AppDisabledReason::of(&control)->tooltip(), nullptr);
    EXPECT_EQ(AppDisabledReason::of(&control)->tooltip()->text(), QStringLiteral("Sem conexão"));
    EXPECT_TRUE(AppDisabledReason::of(&control)->tooltip()->allowsDuringPresentation());
    EXPECT_EQ(AppDisabledReason::of(&control)->tooltip()->delayMs(), 500);
    EXPECT_EQ(control.accessibleDescription(), QStringLiteral("Sem conexão"));

    // The description set before disabling has to come back, so it must be remembered while the
    // reason stands in for it.
    appDisabled(&control, false, QStringLiteral("Sem conexão"));
    EXPECT_TRUE(control.isEnabled());
    EXPECT_EQ(AppDisabledReason::of(&control)->tooltip(), nullptr);
    EXPECT_EQ(control.accessibleDescription(), QStringLiteral("Salva a tarefa"));
}
