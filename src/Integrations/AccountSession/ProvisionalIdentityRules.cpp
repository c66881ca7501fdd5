#include "Integrations/AccountSession/ProvisionalIdentityRules.h"

#include "Platform/Core/Result.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>

namespace ProvisionalIdentityRules {

namespace {

int perceivedCharacters(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

Platform::Result<QString, ProvisionalForumIdentityError> validatedName(const QString& typed)
{
    const QString name = typed.normalized(QString::NormalizationForm_KC).trimmed();
    const int length = perceivedCharacters(name);
    bool acceptable = length >= 1 && length <= 60;
    for (const char32_t scalar : name.toUcs4())
        if (QChar::category(scalar) == QChar::Other_Control || scalar == U'<' || scalar == U'>')
            acceptable = false;
    if (!acceptable)
        return Platform::failure(
            ProvisionalForumIdentityError(ProvisionalForumIdentityError::Kind::invalidName));
    return name;
}

Platform::Result<QString, ProvisionalForumIdentityError> makeDeviceSecret()
{
    QByteArray bytes(32, '\0');
    // The system generator reads the kernel's random source and does not fail.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 8);
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace ProvisionalIdentityRules
