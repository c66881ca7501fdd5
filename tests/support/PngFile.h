// Writes the test renders as PNG files. Qt's writer tries every row filter at each row and
// spent most of a render's time there; screens are flat colour and text, which compress as
// well unfiltered at zlib's fastest level.
#pragma once

#include <QImage>
#include <QString>

namespace TestSupport {

// Lossless: an opaque image as RGB, one with an alpha channel as RGBA. False when the file
// cannot be written.
bool writePng(const QImage& image, const QString& path);

} // namespace TestSupport
