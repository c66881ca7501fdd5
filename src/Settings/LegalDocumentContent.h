// The evidence of what the consent showed: SHA-256 over the two versions and the texts of the
// terms and of the privacy policy, as 64 lower-case hexadecimal digits. Any change of a
// version or of one character of either text changes it; the sources note is not part of it.
#pragma once

#include <QString>

namespace LegalDocumentContent {

// Of the texts the program carries: computed once per process, by the first thread that asks
// (a worker begun at the start, so that the consent check does not hash on the interface
// thread); a caller meanwhile waits for it.
QString evidenceHash();
// The same over given texts.
QString evidenceHash(const QString& termsVersion, const QString& privacyVersion,
                     const QString& termsMarkdown, const QString& privacyMarkdown);

} // namespace LegalDocumentContent
