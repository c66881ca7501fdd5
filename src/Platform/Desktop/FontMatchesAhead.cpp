#include "Platform/Desktop/FontMatchesAhead.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Platform::FontMatchesAhead {

namespace {

using SubstituteFunction = FcBool (*)(FcConfig*, FcPattern*, FcMatchKind);
using MatchFunction = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);

// fontconfig's own functions, behind the program's.
SubstituteFunction fontconfigSubstitute()
{
    static const auto function =
        reinterpret_cast<SubstituteFunction>(dlsym(RTLD_NEXT, "FcConfigSubstitute"));
    return function;
}

MatchFunction fontconfigMatch()
{
    static const auto function = reinterpret_cast<MatchFunction>(dlsym(RTLD_NEXT, "FcFontMatch"));
    return function;
}

// What a match is worked out against: the current configuration and the faces it holds. A face
// registered or the configuration replaced since changes it.
struct FontsSeen {
    FcConfig* config = nullptr;
    int systemFaces = -1;
    int applicationFaces = -1;

    static FontsSeen now()
    {
        FcConfig* config = FcConfigGetCurrent();
        const auto count = [config](FcSetName set) {
            const FcFontSet* fonts = FcConfigGetFonts(config, set);
            return fonts ? fonts->nfont : 0;
        };
        return {config, count(FcSetSystem), count(FcSetApplication)};
    }
    bool operator==(const FontsSeen&) const = default;
};

struct Answer {
    FcPattern* asked = nullptr;
    FcPattern* match = nullptr;
    FontsSeen seen;
};

struct Answers {
    std::mutex mutex;
    std::vector<Answer> kept;
    // From the record's start to its finish, answers worked out are kept.
    bool open = false;
    std::atomic<bool> any = false;
    std::atomic<int> taken = 0;
    std::atomic<bool> recording = false;
    std::thread::id recorder;
    QList<QByteArray> recorded;
};

Answers& answers()
{
    static Answers shared;
    return shared;
}

void drop(Answer& answer)
{
    FcPatternDestroy(answer.asked);
    FcPatternDestroy(answer.match);
}

// A face's own pattern, as the font database makes it: the face's file named.
bool namesAFace(FcPattern* pattern)
{
    FcChar8* file = nullptr;
    return FcPatternGetString(pattern, FC_FILE, 0, &file) == FcResultMatch;
}

QByteArray nameOf(FcPattern* pattern)
{
    FcChar8* name = FcNameUnparse(pattern);
    QByteArray named(reinterpret_cast<const char*>(name));
    std::free(name);
    return named;
}

// The kept match for `pattern`, taken out; none when there is none or it no longer holds.
FcPattern* takeAnswer(FcPattern* pattern)
{
    Answers& shared = answers();
    if (!shared.any.load(std::memory_order_acquire))
        return nullptr;
    const std::lock_guard lock(shared.mutex);
    for (auto answer = shared.kept.begin(); answer != shared.kept.end(); ++answer) {
        if (!FcPatternEqual(answer->asked, pattern))
            continue;
        FcPattern* match =
            answer->seen == FontsSeen::now() ? std::exchange(answer->match, nullptr) : nullptr;
        drop(*answer);
        shared.kept.erase(answer);
        if (match)
            shared.taken.fetch_add(1, std::memory_order_relaxed);
        return match;
    }
    return nullptr;
}

void record(FcPattern* pattern)
{
    Answers& shared = answers();
    if (!shared.recording.load(std::memory_order_acquire))
        return;
    const std::lock_guard lock(shared.mutex);
    if (shared.recorder == std::this_thread::get_id() && namesAFace(pattern)) {
        const QByteArray name = nameOf(pattern);
        if (!shared.recorded.contains(name))
            shared.recorded.append(name);
    }
}

// A substitution skipped for a kept match: the pattern it was for, and the match, which the font
// database's match of that same pattern, its next call, takes.
thread_local FcPattern* skippedPattern = nullptr;
thread_local FcPattern* skippedMatch = nullptr;

} // namespace

void recordOnThisThread()
{
    Answers& shared = answers();
    const std::lock_guard lock(shared.mutex);
    shared.recorder = std::this_thread::get_id();
    shared.recorded.clear();
    shared.open = true;
    shared.recording.store(true, std::memory_order_release);
}

void workOut(const QList<QByteArray>& patterns)
{
    for (const QByteArray& name : patterns) {
        FcPattern* asked = FcNameParse(reinterpret_cast<const FcChar8*>(name.constData()));
        if (!asked)
            continue;
        if (!namesAFace(asked)) {
            FcPatternDestroy(asked);
            continue;
        }
        // As the font database works a face out: its substitutions, the defaults, the match.
        const FontsSeen seen = FontsSeen::now();
        FcPattern* pattern = FcPatternDuplicate(asked);
        fontconfigSubstitute()(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = fontconfigMatch()(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        Answer answer{asked, match, seen};
        if (!match) {
            drop(answer);
            continue;
        }
        Answers& shared = answers();
        const std::lock_guard lock(shared.mutex);
        if (!shared.open) {
            drop(answer);
            return;
        }
        shared.kept.push_back(answer);
        shared.any.store(true, std::memory_order_release);
    }
}

QList<QByteArray> finish()
{
    Answers& shared = answers();
    const std::lock_guard lock(shared.mutex);
    shared.open = false;
    shared.any.store(false, std::memory_order_release);
    for (Answer& answer : shared.kept)
        drop(answer);
    shared.kept.clear();
    shared.recorder = std::thread::id();
    shared.recording.store(false, std::memory_order_release);
    return std::exchange(shared.recorded, {});
}

int answersTaken()
{
    return answers().taken.load(std::memory_order_relaxed);
}

} // namespace Platform::FontMatchesAhead

// The program's own, exported ahead of fontconfig's (see the header).
extern "C" FcBool FcConfigSubstitute(FcConfig* config, FcPattern* pattern, FcMatchKind kind)
{
    using namespace Platform::FontMatchesAhead;
    if (kind == FcMatchPattern && !config && pattern) {
        if (FcPattern* match = takeAnswer(pattern)) {
            if (skippedMatch)
                FcPatternDestroy(skippedMatch);
            skippedMatch = match;
            skippedPattern = pattern;
            return FcTrue;
        }
        record(pattern);
    }
    return fontconfigSubstitute()(config, pattern, kind);
}

extern "C" FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result)
{
    using namespace Platform::FontMatchesAhead;
    if (skippedMatch) {
        FcPattern* match = std::exchange(skippedMatch, nullptr);
        if (pattern == std::exchange(skippedPattern, nullptr) && !config) {
            if (result)
                *result = FcResultMatch;
            return match;
        }
        FcPatternDestroy(match);
    }
    return fontconfigMatch()(config, pattern, result);
}
