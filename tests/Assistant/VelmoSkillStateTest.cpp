/*
 * Checks the status line shown for each kind of state and the rules by which two states are equal.
 * A failed state carries a failure kind, and that kind takes part in both the text and the
 * comparison.
 */
#include "Assistant/VelmoSkillState.h"

#include <gtest/gtest.h>

using namespace Assistant;

TEST(VelmoSkillState, EveryStateHasItsStatusLine)
{
    // Six failure kinds share the general text that asks to try again, while refused,
    // safetyRestriction and invalidResponse have their own. A row for each kind keeps a change to
    // one of them from going unnoticed.
    const struct {
        VelmoSkillState state;
        const char* message;
    } cases[] = {
        {VelmoSkillState::idle(), "Pronta para uso"},
        {VelmoSkillState::disabled(), "Desligada"},
        {VelmoSkillState::unavailable(), "Indisponível neste computador agora"},
        {VelmoSkillState::running(), "Executando"},
        {VelmoSkillState::cancelled(), "Cancelada; resultado descartado"},
        {VelmoSkillState::succeeded(), "Concluida"},
        {VelmoSkillState::timedOut(), "Falha: tempo limite excedido"},
        {VelmoSkillState::failed(AILocalTestFailure::refused),
         "Falha: o modelo recusou a solicitação"},
        {VelmoSkillState::failed(AILocalTestFailure::safetyRestriction),
         "Falha: restrição de segurança"},
        {VelmoSkillState::failed(AILocalTestFailure::invalidResponse), "Falha: resposta inválida"},
        {VelmoSkillState::failed(AILocalTestFailure::unavailable),
         "Falha na geração local; tente novamente"},
        {VelmoSkillState::failed(AILocalTestFailure::unsupportedLanguage),
         "Falha na geração local; tente novamente"},
        {VelmoSkillState::failed(AILocalTestFailure::busy),
         "Falha na geração local; tente novamente"},
        {VelmoSkillState::failed(AILocalTestFailure::rateLimited),
         "Falha na geração local; tente novamente"},
        {VelmoSkillState::failed(AILocalTestFailure::contextLimit),
         "Falha na geração local; tente novamente"},
        {VelmoSkillState::failed(AILocalTestFailure::unknown),
         "Falha na geração local; tente novamente"},
    };
    for (const auto& c : cases) {
        // The trace prints the text, so a failure in one of the six shared rows does not tell
        // which kind it was.
        SCOPED_TRACE(c.message);
        // The expected texts contain accented letters and are read as UTF-8.
        EXPECT_EQ(c.state.message(), QString::fromUtf8(c.message));
    }
}

TEST(VelmoSkillState, FailuresAreEqualOnlyWithTheSameKind)
{
    EXPECT_EQ(VelmoSkillState::failed(AILocalTestFailure::busy),
              VelmoSkillState::failed(AILocalTestFailure::busy));
    EXPECT_NE(VelmoSkillState::failed(AILocalTestFailure::busy),
              VelmoSkillState::failed(AILocalTestFailure::refused));
    // A run that failed with the kind unavailable is not the state unavailable; their texts differ
    // too.
    EXPECT_NE(VelmoSkillState::failed(AILocalTestFailure::unavailable),
              VelmoSkillState::unavailable());
    EXPECT_EQ(VelmoSkillState::failed(AILocalTestFailure::busy).failure(),
              AILocalTestFailure::busy);
    // A state that is not a failure gives an empty optional rather than the kind unknown.
    EXPECT_FALSE(VelmoSkillState::idle().failure().has_value());
}
