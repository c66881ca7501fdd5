// orv-contract-backend: the contract backend as a program, for trying the forum screens by
// hand against a local build (docs/ARCHITECTURE.md says how). Built with the tests, never
// installed. It listens on 127.0.0.1 (port 8787 unless one is given), prints its address and
// the seeded seats' bearers, and runs until it is stopped.
#include "ContractServer.h"

#include "Platform/Core/Clock.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool valid = true;
    const quint16 port = arguments.size() > 1 ? arguments[1].toUShort(&valid) : quint16(8787);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!valid) {
        err << "uso: orv-contract-backend [porta]\n";
        return 2;
    }
    ContractBackend::ContractServer server(Platform::Clock::system(), port);
    if (!server.http().isListening()) {
        err << "Não foi possível escutar em 127.0.0.1:" << port << "\n";
        return 1;
    }
    // A few posts, so that the feed has something to show.
    auto& accounts = server.accounts();
    server.forum().seedPost(
        accounts.memberOf(ContractBackend::Seat::member), QStringLiteral("suggestion"),
        QStringLiteral("Atalhos de teclado no quadro"),
        QStringLiteral("Seria ótimo mover os cartões entre colunas sem o mouse."));
    server.forum().seedPost(
        accounts.memberOf(ContractBackend::Seat::developer), QStringLiteral("praise"),
        QStringLiteral("A linha do tempo ficou ótima"),
        QStringLiteral("Planejar o dia arrastando blocos ficou muito mais rápido."));
    server.forum().seedPost(accounts.memberOf(ContractBackend::Seat::moderator),
                            QStringLiteral("other"), QStringLiteral("Boas-vindas ao Fórum"),
                            QStringLiteral("Leia as regras da comunidade antes de publicar."));
    out << "Backend de contrato em " << server.baseUrl().toString() << "\n";
    const std::pair<const char*, ContractBackend::Seat> seats[] = {
        {"membro", ContractBackend::Seat::member},
        {"desenvolvedor", ContractBackend::Seat::developer},
        {"moderador", ContractBackend::Seat::moderator},
        {"dono", ContractBackend::Seat::owner}};
    for (const auto& [name, seat] : seats)
        out << "  " << name << ": Bearer " << server.bearerOf(seat) << "\n";
    out.flush();
    return application.exec();
}
