// One position of a morphology code explained: the letters it covers, what the position means
// and, when the table for that position knows the letters, their Portuguese meaning.
#pragma once

#include <QString>

#include <optional>

namespace BibleKit {

struct BibleMorphologyComponent {
    QString code;
    QString label;
    std::optional<QString> explanation;

    QString id() const { return label + u':' + code; }

    bool operator==(const BibleMorphologyComponent&) const = default;
};

size_t qHash(const BibleMorphologyComponent& component, size_t seed = 0);

} // namespace BibleKit
