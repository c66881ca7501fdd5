// The texts of the toolbar's tag popover, and why it could not make a tag: each refusal says
// its own reason (a reset in progress, a name too long, empty or already a tag's).
#pragma once

#include <QString>

namespace TagToolbarTexts {

inline const QString title = QStringLiteral("Etiquetas");
inline const QString newTag = QStringLiteral("Nova etiqueta");
inline const QString newTagHint = QStringLiteral("Adiciona uma linha para informar nome e cor");
inline const QString nameTitle = QStringLiteral("Nome da etiqueta");
inline const QString save = QStringLiteral("Salvar etiqueta");
inline const QString cancel = QStringLiteral("Cancelar criação");
inline const QString emptyName = QStringLiteral("Informe um nome para salvar a etiqueta");
inline const QString nameTaken = QStringLiteral("Use um nome diferente de uma etiqueta existente.");
inline const QString emptyTitle = QStringLiteral("Nenhuma etiqueta");
inline const QString emptyDescription =
    QStringLiteral("Crie uma etiqueta para organizar suas tarefas.");

// Why the tag commands refused to make a tag of `typedName`.
QString refusalOf(const QString& typedName);
// "1 etiqueta", otherwise the count and " etiquetas".
QString tagCountText(int count);

} // namespace TagToolbarTexts
