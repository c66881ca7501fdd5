// The five workspaces of the Bible page, in their order, stored under "bible.workspace" as
// their raw values (which the global search writes too). The study, translation and assistant
// workspaces are verse-scoped: each keeps its own verse selection of the loaded chapter.
#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class BibleWorkspace { reader, study, translations, askVelmo, sources };

namespace BibleWorkspaces {

inline const QString settingKey = QStringLiteral("bible.workspace");

const QList<BibleWorkspace>& all();
QString rawValue(BibleWorkspace workspace);
// Exact, case-sensitive; any other text names no workspace.
std::optional<BibleWorkspace> fromRaw(const QString& raw);
QString barLabel(BibleWorkspace workspace);
QString barSymbol(BibleWorkspace workspace);
bool isVerseScoped(BibleWorkspace workspace);
// The multi-verse workspaces, where a click toggles a verse.
bool togglesVerses(BibleWorkspace workspace);

} // namespace BibleWorkspaces
