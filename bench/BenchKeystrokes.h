// A search keystroke measured both ways: one key typed into the field, then taken back, in
// turn, each through to the frame the screen paints for it.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

template <class Screen>
void typeAndTakeBackInTurn(benchmark::State& state, QLineEdit* field, Screen& screen)
{
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(field, typed ? Qt::Key_Backspace : Qt::Key_A);
        typed = !typed;
        screen.frame();
    }
}
