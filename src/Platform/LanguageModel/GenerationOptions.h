// How a model picks its words for one response.
#pragma once

#include <optional>

namespace Platform {

struct GenerationOptions {
    enum class Sampling {
        systemDefault, // the model's own choice
        greedy,        // always the likeliest token: the same request gives the same answer
    };

    Sampling sampling = Sampling::systemDefault;
    std::optional<double> temperature;        // absent: the model's own
    std::optional<int> maximumResponseTokens; // absent: no limit of ours

    bool operator==(const GenerationOptions&) const = default;
};

} // namespace Platform
