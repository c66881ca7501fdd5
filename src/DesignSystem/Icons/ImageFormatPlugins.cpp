/*
 * Writes a one-pixel PNG to memory and asks QImageReader for its format.
 */
#include "DesignSystem/Icons/ImageFormatPlugins.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace DesignSystem::ImageFormatPlugins {

bool load()
{
    QByteArray png;
    QBuffer written(&png);
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::transparent);
    if (!written.open(QIODevice::WriteOnly) || !pixel.save(&written, "PNG"))
        return false;
    // A second buffer starts at position 0, and having no file name leaves only the data to judge
    // by.
    QBuffer read(&png);
    if (!read.open(QIODevice::ReadOnly))
        return false;
    return QImageReader::imageFormat(&read) == "png";
}

} // namespace DesignSystem::ImageFormatPlugins
