/*
 * Looks up a frequency's label and step in one table indexed by the enum's numeric value, so a
 * row's position counts as much as its content.
 */
#include "Model/Routines/IntraDailyFrequency.h"

namespace {

struct Repetition {
    IntraDailyFrequency frequency;
    const char* title;
    int stepMinutes;
};

constexpr std::array<Repetition, 11> repetitions{{
    {IntraDailyFrequency::once, "1x ao dia", 0},
    {IntraDailyFrequency::min15, "15 em 15 min", 15},
    {IntraDailyFrequency::min30, "30 em 30 min", 30},
    {IntraDailyFrequency::h1, "1 em 1 h", 60},
    {IntraDailyFrequency::h2, "2 em 2 h", 120},
    {IntraDailyFrequency::h3, "3 em 3 h", 180},
    {IntraDailyFrequency::h4, "4 em 4 h", 240},
    {IntraDailyFrequency::h5, "5 em 5 h", 300},
    {IntraDailyFrequency::h6, "6 em 6 h", 360},
    {IntraDailyFrequency::h8, "8 em 8 h", 480},
    {IntraDailyFrequency::h12, "12 em 12 h", 720},
}};

// Compares each row with the case whose number is its index, so swapping the rows of `h1` and `h2`
// stops the build instead of exchanging their titles. It walks the rows, not the enum: a new case
// needs its own row.
constexpr bool listedInCaseOrder()
{
    for (std::size_t i = 0; i < repetitions.size(); ++i) {
        if (repetitions[i].frequency != IntraDailyFrequency(i))
            return false;
    }
    return true;
}
static_assert(listedInCaseOrder(), "repetitions are looked up by case");

const Repetition& repetitionOf(IntraDailyFrequency frequency)
{
    return repetitions[std::size_t(frequency)];
}

} // namespace

QString title(IntraDailyFrequency frequency)
{
    return QString::fromUtf8(repetitionOf(frequency).title);
}

std::optional<int> stepMinutes(IntraDailyFrequency frequency)
{
    const int step = repetitionOf(frequency).stepMinutes;
    // The 0 of `once` becomes no value, so it cannot serve as a stride.
    return step > 0 ? std::optional<int>(step) : std::nullopt;
}
