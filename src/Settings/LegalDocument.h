// The documents the legal section and the consent read: the terms of use and the privacy policy
// in force (both in Markdown, of one version) and the program's third-party notices (plain
// text). The texts travel inside the program.
#pragma once

#include "Settings/LegalContact.h"

#include <QString>

enum class LegalDocument { terms, privacy, sources };

namespace LegalDocuments {

inline const QString version = QStringLiteral("zidav-2026-09-30.2");

// "Termos de Uso", "Política de Privacidade" or "Fontes e licenças".
QString title(LegalDocument document);
// As this build shows it: the contact sentence of its channel in the terms' and the policy's
// first and last sections.
QString text(LegalDocument document);
QString text(LegalDocument document, const LegalContact::Channel& contact);
// The terms and the privacy policy are Markdown; the notices are plain text.
bool isMarkdown(LegalDocument document);

} // namespace LegalDocuments
