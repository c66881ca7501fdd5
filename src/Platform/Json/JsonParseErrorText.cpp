/*
 * Turns the outcome of a Qt JSON read into one short Portuguese message. The public function
 * returns an empty string when there was no error; otherwise it takes the wording from the lookup
 * and adds the offset Qt reported. Nothing is kept between calls.
 */
#include "Platform/Json/JsonParseErrorText.h"

#include <QJsonParseError>

namespace Platform {

namespace {

QString what(QJsonParseError::ParseError error)
{
    // There is no default branch, so a compiler that checks switches over enums can point out an
    // enumerator without a text. A value matching no case leaves the switch and gives an empty
    // string, as NoError does.
    switch (error) {
    case QJsonParseError::NoError:
        break;
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("objeto sem fim");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("falta \":\" depois de um nome");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("lista sem fim");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("falta \",\" entre valores");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("valor inválido");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("o texto acaba no meio de um número");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("número inválido");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("sequência de escape inválida");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("texto que não é UTF-8 válido");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("texto entre aspas sem fim");
    case QJsonParseError::MissingObject:
        return QStringLiteral("era esperado um objeto");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("aninhamento profundo demais");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("documento grande demais");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("há conteúdo depois do fim do documento");
    }
    return {};
}

} // namespace

QString jsonParseErrorText(const QJsonParseError& error)
{
    // Tested before formatting, since the lookup gives no wording for NoError and the result would
    // otherwise be just the position in brackets.
    if (error.error == QJsonParseError::NoError)
        return {};
    return QStringLiteral("%1 (posição %2)").arg(what(error.error)).arg(error.offset);
}

} // namespace Platform
