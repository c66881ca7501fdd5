#include "Platform/Desktop/FirstFrameFaces.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Files/BoundedFileRead.h"
#include "Platform/Files/OwnerOnlyFile.h"

#include <QFileInfo>

#include <algorithm>

namespace Platform::FirstFrameFaces {

namespace {

constexpr char header[] = "orv-velmo first-frame faces 1";

// A name as fontconfig writes one: printable ASCII and UTF-8, no line breaks or controls.
bool isFaceName(const QByteArray& name)
{
    return !name.isEmpty() && name.size() <= maxNameBytes &&
           std::none_of(name.cbegin(), name.cend(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

} // namespace

QByteArray encode(const QList<QByteArray>& faces)
{
    QByteArray bytes = QByteArray(header) + '\n';
    for (const QByteArray& face : faces)
        bytes += face + '\n';
    return bytes;
}

QList<QByteArray> decode(const QByteArray& bytes)
{
    if (bytes.size() > maxFileBytes || !bytes.endsWith('\n'))
        return {};
    QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.isEmpty() || lines.takeFirst() != header || lines.size() > maxFaces ||
        !std::all_of(lines.cbegin(), lines.cend(), isFaceName))
        return {};
    return lines;
}

QList<QByteArray> read(const QString& path)
{
    const auto bytes = readOwnRegularFile(path, maxFileBytes);
    return bytes ? decode(bytes.value()) : QList<QByteArray>();
}

QString keep(const QString& path, const QList<QByteArray>& faces)
{
    if (faces.isEmpty() || faces.size() > maxFaces ||
        !std::all_of(faces.cbegin(), faces.cend(), isFaceName) || read(path) == faces)
        return {};
    const auto folder = AppPaths::ensurePrivateFolder(QFileInfo(path).path());
    if (!folder)
        return folder.error().message;
    return OwnerOnlyFile::writeRefusingLink(path, encode(faces));
}

} // namespace Platform::FirstFrameFaces
