#include "Integrations/Mail/MailFormatModule.h"

#include "Platform/Core/ProgramModules.h"

#include <cstdio>

namespace {

// The module's entry (GMime/GMimeMailFormat.cpp).
using MakeFormat = MailFormat* (*)();
constexpr const char* makeFormatEntry = "orvMakeMailFormat";

} // namespace

MailFormatModule::MailFormatModule(const QString& path) : m_module(path)
{
    // It stays loaded with the process: GLib's types do not unload.
    m_module.setLoadHints(QLibrary::PreventUnloadHint);
}

MailFormatModule::~MailFormatModule()
{
    // Freed with the module's own code, while the module is loaded.
    m_format.reset();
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

MailFormat* MailFormatModule::format()
{
    std::call_once(m_loaded, [this] {
        const auto make = reinterpret_cast<MakeFormat>(m_module.resolve(makeFormatEntry));
        if (!make) {
            std::fprintf(stderr, "O formato de e-mail não está disponível: %s\n",
                         m_module.errorString().toUtf8().constData());
            return;
        }
        m_format.reset(make());
    });
    return m_format.get();
}

QString MailFormatModule::replyAddress(const QString& header)
{
    MailFormat* loaded = format();
    return loaded ? loaded->replyAddress(header) : header.trimmed();
}

std::optional<QDateTime> MailFormatModule::date(const QString& header)
{
    MailFormat* loaded = format();
    return loaded ? loaded->date(header) : std::nullopt;
}

std::optional<QByteArray> MailFormatModule::reply(const MailReplyFields& fields)
{
    MailFormat* loaded = format();
    return loaded ? loaded->reply(fields) : std::nullopt;
}
