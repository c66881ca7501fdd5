#include "ImportFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace BibleKit::ImportFiles {

std::optional<qint64> decimal(const QString& word)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?[0-9]+$)"));
    if (!pattern.match(word).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 number = word.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

QString firstWord(const QString& payload)
{
    const QStringList words = payload.split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first();
}

BibleResult<QStringList> filesIn(const QString& directory, const QStringList& extensions)
{
    const QDir folder(directory);
    if (!folder.exists())
        return BibleError::file(directory, QStringLiteral("a pasta não existe"));
    QStringList names;
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (extensions.contains(QFileInfo(name).suffix().toLower()))
            names.append(name);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    QStringList paths;
    for (const QString& name : names)
        paths.append(folder.filePath(name));
    return paths;
}

BibleResult<QString> readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(path, file.errorString());
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace BibleKit::ImportFiles
