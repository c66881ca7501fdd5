/*
 * Runs foldCaseAndDiacritics over a table: case and accents go, whether composed or combining, ß
 * becomes ss, and spaces, dashes, digits and punctuation stay as they were.
 */
#include "NLTaskParsing/TextFolding.h"

#include <gtest/gtest.h>

using namespace NLTaskParsing;

TEST(TextFolding, IgnoresCaseAndAccentsButKeepsEverythingElse)
{
    const struct {
        QString text;
        QString folded;
    } cases[] = {
        {"Terça", "terca"},
        {"SÁBADO", "sabado"},
        {"te\u0301cnico", "tecnico"}, // accent typed as a combining mark
        {"Ação Índice ÜBER", "acao indice uber"},
        {"straße", "strasse"},
        {"São Paulo — 2025!", "sao paulo — 2025!"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldCaseAndDiacritics(c.text), c.folded) << c.text.toStdString();
}
