// Rewrites the texts that earlier versions stored without accents or in older wording: the
// sample workspace, the names of learned domain rules, counted in-app notices and the
// tracker's crash-recovery entries. It saves only when something was rewritten; a failed
// save rolls the rewrites back, so they are tried again next time. Changes pending before
// it ran are saved first and never rolled back.
#pragma once

#include <QString>
#include <optional>

namespace Store {
class ModelContext;
}

namespace LegacyLocalizedContent {

// The failure of the save, as the window shows it; none when it saved or had nothing to do.
std::optional<QString> migrate(Store::ModelContext& context);

} // namespace LegacyLocalizedContent
