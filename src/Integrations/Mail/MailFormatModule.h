// The mail format from the module that holds GMime (Mail/GMime): the program does not link
// GMime, whose libraries (GPGME, libassuan, libidn2, libunistring) every start loaded and
// relocated before its first frame, and loads the module on the first call, on whichever thread
// makes it. Without the module (an installation missing it) a reply address is the value
// trimmed, a date in an unusual form is not read, and a reply is refused with
// `unavailableText`; why it did not load is said once on standard error.
#pragma once

#include "Integrations/Mail/MailFormat.h"
#include "Platform/Core/ProgramModules.h"

class MailFormatModule final : public MailFormat {
public:
    static inline const QString unavailableText = QStringLiteral(
        "Não é possível escrever e-mails: o módulo de e-mail do programa não está instalado.");

    // The module beside the running program, where the build and the installation put it.
    explicit MailFormatModule(const QString& path = besideProgram());

    // The one the program's mail uses.
    static MailFormatModule& shared();
    static QString besideProgram();

    QString replyAddress(const QString& header) override;
    std::optional<QDateTime> date(const QString& header) override;
    std::optional<QByteArray> reply(const MailReplyFields& fields) override;

private:
    Platform::ProgramModule<MailFormat> m_module;
};
