#include "FuzzEntries.h"

#include "Platform/Core/Result.h"
#include "Settings/Update/AppUpdateManifestDecoder.h"

bool Fuzz::updateManifest(const QByteArray& input)
{
    (void)AppUpdateManifestDecoder::decode(input);
    return true;
}
