#include "Integrations/Mail/MailFormatModule.h"

MailFormatModule::MailFormatModule(const QString& path)
    // The module's entry is in GMime/GMimeMailFormat.cpp.
    : m_module(path, "orvMakeMailFormat", "O formato de e-mail não está disponível")
{
}

MailFormatModule& MailFormatModule::shared()
{
    static MailFormatModule module;
    return module;
}

QString MailFormatModule::besideProgram()
{
    return Platform::ProgramModules::besideProgram(QStringLiteral(ORV_MAIL_FORMAT_MODULE));
}

QString MailFormatModule::replyAddress(const QString& header)
{
    MailFormat* loaded = m_module.get();
    return loaded ? loaded->replyAddress(header) : header.trimmed();
}

std::optional<QDateTime> MailFormatModule::date(const QString& header)
{
    MailFormat* loaded = m_module.get();
    return loaded ? loaded->date(header) : std::nullopt;
}

std::optional<QByteArray> MailFormatModule::reply(const MailReplyFields& fields)
{
    MailFormat* loaded = m_module.get();
    return loaded ? loaded->reply(fields) : std::nullopt;
}
