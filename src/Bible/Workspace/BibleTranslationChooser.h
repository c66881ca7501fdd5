// The chooser's controls: an installed pack is removed, another one downloaded and then enabled
// for the comparison and the menus; a translation the app holds is switched in or out of them,
// the last enabled one staying. Either way the reading translation stays an enabled one. The
// model runs one pack operation at a time and reports failures itself. No widgets.
#pragma once

#include "Bible/Workspace/BibleWorkspacePage.h"

#include <optional>

namespace BibleTranslationChooser {

inline const QString lastEnabledReason =
    QStringLiteral("Ao menos uma tradução fica nos menus e na comparação.");
inline const QString busyReason = QStringLiteral("Aguarde a operação da tradução terminar.");

// The ids of the packs downloaded into the app (not the translations it came with).
QStringList installedPackIDs(const BibleFeatureModel& model);
void press(BibleWorkspacePage& page, const BibleKit::BibleOptionalTranslationPack& pack);
// The enabled list to store once `packID` is available, or none when it is enabled already
// (or still not available).
// Whether `id` is in the menus and the comparison; whether its switch may turn it off.
bool isEnabled(const BibleWorkspacePage& page, const QString& id);
bool canDisable(const BibleWorkspacePage& page, const QString& id);
void toggleEnabled(BibleWorkspacePage& page, const QString& id);
std::optional<QString> enabledAfterInstall(const QString& raw, const QString& packID,
                                           const QStringList& available);

} // namespace BibleTranslationChooser
