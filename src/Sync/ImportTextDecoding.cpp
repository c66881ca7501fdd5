/*
 * Turns the bytes of an import file into text, going from the surest evidence to the weakest: a
 * byte order mark, then strict UTF-8, then the guess of ICU's detector. A step that fails yields
 * no text instead of replacement characters, which lets the next one try or the refusal be worded.
 */
#include "Sync/ImportTextDecoding.h"

#include "Platform/Core/Result.h"

#include <QStringDecoder>
#include <memory>
#include <optional>
#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

namespace LocalDataTransfer {

namespace {

// Lets unique_ptr close the ICU handle on every return path; ConverterClose does the same for
// converters.
struct DetectorClose {
    void operator()(UCharsetDetector* detector) const { ucsdet_close(detector); }
};
struct ConverterClose {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

std::optional<QString> strictlyDecoded(QStringConverter::Encoding encoding, const QByteArray& bytes)
{
    // A leading byte order mark is dropped: spreadsheets write one before the header.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    // In stateless mode a sequence cut off at the end counts as an error too, instead of being
    // kept for a next call.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The detector's best guess, or an empty name when it has none.
QString detectedCharset(const QByteArray& bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, DetectorClose> detector(ucsdet_open(&status));
    if (U_FAILURE(status))
        return {};
    // ICU calls do nothing once the status holds a failure, so one check after both is enough. The
    // detector does not copy the bytes, which must outlive it.
    ucsdet_setText(detector.get(), bytes.constData(), int32_t(bytes.size()), &status);
    const UCharsetMatch* match = ucsdet_detect(detector.get(), &status);
    if (U_FAILURE(status) || !match)
        return {};
    // The match belongs to the detector, so the name is copied into a QString before the detector
    // is closed.
    const char* name = ucsdet_getName(match, &status);
    return U_SUCCESS(status) && name ? QString::fromLatin1(name) : QString();
}

std::optional<QString> windows1252Text(const QByteArray& bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, ConverterClose> converter(ucnv_open("windows-1252", &status));
    if (U_FAILURE(status))
        return std::nullopt;
    // One byte gives at most one UTF-16 unit in this charset.
    QString text(bytes.size(), Qt::Uninitialized);
    // The buffer may have no room for a terminating zero. ICU then sets a warning, which U_FAILURE
    // does not count, and the returned length is still right.
    const int32_t length =
        ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(text.data()), int32_t(text.size()),
                      bytes.constData(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    text.truncate(length);
    return text;
}

} // namespace

Platform::Result<QString, QString> decodedImportText(const QByteArray& bytes)
{
    // A marked file that fails to decode is refused here and never reaches the detector.
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        if (auto text = strictlyDecoded(*marked, bytes))
            return *text;
        return Platform::failure(QStringLiteral(
            "o arquivo começa como texto Unicode mas tem bytes inválidos. Salve-o de novo em UTF-8 e importe outra vez."));
    }
    // UTF-8 goes before the detector because accented text in another charset rarely forms valid
    // UTF-8, while Windows-1252 would accept most UTF-8 bytes and garble them.
    if (auto text = strictlyDecoded(QStringConverter::Utf8, bytes))
        return *text;
    const QString charset = detectedCharset(bytes);
    if (charset == u"ISO-8859-1" || charset == u"windows-1252") {
        if (auto text = windows1252Text(bytes))
            return *text;
    }
    return Platform::failure(
        QStringLiteral(
            "o arquivo não está em UTF-8 nem em Latin-1 (parece %1). Salve-o em UTF-8 e importe outra vez.")
            .arg(charset.isEmpty() ? QStringLiteral("uma codificação desconhecida") : charset));
}

} // namespace LocalDataTransfer
