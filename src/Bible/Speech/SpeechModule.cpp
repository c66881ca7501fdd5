/*
 * Gives access to the speech module's file, either one shared by the process and built at the
 * first call or a separate one owned by the caller, both with the same entry name and note.
 */
#include "Bible/Speech/SpeechModule.h"

namespace {

// The module's entry is in TextToSpeech/QtTextToSpeechEngine.cpp.
constexpr const char* makeEntry = "orvMakeSpeechModule";
constexpr const char* unavailableNote = "A pronúncia não está disponível";

} // namespace

SpeechModule::File& SpeechModule::shared()
{
    static File module(Platform::ProgramModules::besideProgram(QStringLiteral(ORV_SPEECH_MODULE)),
                       makeEntry, unavailableNote);
    return module;
}

std::unique_ptr<SpeechModule::File> SpeechModule::at(const QString& path)
{
    return std::make_unique<File>(path, makeEntry, unavailableNote);
}
