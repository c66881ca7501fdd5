/*
 * Describes the network module by its path and entry symbol, for the copy beside the program or
 * one elsewhere.
 */
#include "Platform/Http/NetworkModule.h"

namespace Platform {

namespace {

// The module's entry is in QtNetwork/QtNetworkModule.cpp.
constexpr const char* makeEntry = "orvMakeNetworkModule";
constexpr const char* unavailableNote = "A rede não está disponível";

} // namespace

NetworkModule::File& NetworkModule::shared()
{
    // Built on the first call, once even if threads race, then shared by the whole process.
    static File module(ProgramModules::besideProgram(QStringLiteral(ORV_NETWORK_MODULE)), makeEntry,
                       unavailableNote);
    return module;
}

std::unique_ptr<NetworkModule::File> NetworkModule::at(const QString& path)
{
    return std::make_unique<File>(path, makeEntry, unavailableNote);
}

} // namespace Platform
