#pragma once
// The files a make-style dependency file (moc's `--output-dep-file`) names after its rule.
// Nothing when it uses escapes (spaces, `$`, `#` in a path), which the cache leaves to moc.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace MocCache {

std::optional<std::vector<std::filesystem::path>> dependenciesListed(std::string_view text);

} // namespace MocCache
