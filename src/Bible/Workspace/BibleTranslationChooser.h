// The chooser's buttons: an installed pack is removed, another one downloaded and then enabled
// for the comparison and the menus; either way the reading translation stays an enabled one.
// The model runs one pack operation at a time and reports failures itself. No widgets.
#pragma once

#include "Bible/Workspace/BibleWorkspacePage.h"

#include <optional>

namespace BibleTranslationChooser {

inline const QString busyReason = QStringLiteral("Aguarde a operação da tradução terminar.");

// The ids of the packs downloaded into the app (not the translations it came with).
QStringList installedPackIDs(const BibleFeatureModel& model);
void press(BibleWorkspacePage& page, const BibleKit::BibleOptionalTranslationPack& pack);
// The enabled list to store once `packID` is available, or none when it is enabled already
// (or still not available).
std::optional<QString> enabledAfterInstall(const QString& raw, const QString& packID,
                                           const QStringList& available);

} // namespace BibleTranslationChooser
