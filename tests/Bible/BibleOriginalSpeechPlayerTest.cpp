// The pronunciation player over a recording synthesiser: which voice language a word's
// language takes, what is spoken and at what rate, and that a request that cannot be spoken
// (another language, no voice, no text) leaves the speech in progress alone; the speaker button
// waits for voices listed later, and the desktop's synthesiser lists them off the interface.
#include "Bible/Speech/BibleOriginalSpeechPlayer.h"

#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Speech/QtSpeechSynthesizer.h"
#include "Bible/Widgets/Sidebar/BibleSpeechButton.h"
#include "DesignSystem/Controls/AppIconButton.h"

#include "TestWait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The synthesiser handed to the player in the first two tests. speak() and stop() write to the
// same events list, so a test can check the order between them as well as whether they happened.
struct RecordingSynthesizer final : BibleSpeechSynthesizer {
    std::optional<BibleSpeechVoice> voice(const QString& languageTag) override
    {
        // Noted before the check of installed, so a lookup that finds no voice is counted too. The
        // test of the two languages relies on this to see that "el-GR" was asked for.
        asked << languageTag;
        if (!installed.contains(languageTag))
            return std::nullopt;
        return BibleSpeechVoice{QStringLiteral("voz ") + languageTag, languageTag};
    }
    void speak(const QString& text, const BibleSpeechVoice& voice, double rateFactor) override
    {
        // arg() prints a double with six significant digits, so a factor held as a float, which is
        // slightly below 0.78 once widened, still reads "0.78" in the expected events.
        events << QStringLiteral("speak %1 %2 %3").arg(voice.languageTag, text).arg(rateFactor);
    }
    void stop() override { events << QStringLiteral("stop"); }

    QStringList installed;
    QStringList asked;
    QStringList events;
};

// Fills in only what these tests need; the surface doubles as the id, so two tokens of the same
// surface share an id.
BibleKit::OriginalToken token(const QString& surface, const QString& language)
{
    BibleKit::OriginalToken made;
    made.id = surface;
    made.surface = surface;
    made.languageCode = language;
    return made;
}

TEST(BibleOriginalSpeechPlayerTest, TheFirstWordsLanguageChoosesTheVoice)
{
    struct Case {
        const char* name;
        QList<BibleKit::OriginalToken> tokens;
        QStringList installed;
        QStringList events;
    };
    const QStringList both{QStringLiteral("he-IL"), QStringLiteral("el-GR")};
    // In the first row the upper-case "HBO" still takes he-IL, the slash between morphemes is
    // removed, the surfaces are joined by a space, and the Greek word goes to the Hebrew voice as
    // well. In the Greek row the empty second surface leaves no trailing space. The other rows
    // expect an empty list: not even a stop.
    const QList<Case> cases{
        {"Hebrew in capitals, Greek after it",
         {token(QStringLiteral("בְּ/רֵאשִׁית"), QStringLiteral("HBO")),
          token(QStringLiteral("λόγος"), QStringLiteral("grc"))},
         both,
         {QStringLiteral("stop"), QStringLiteral("speak he-IL בְּרֵאשִׁית λόγος 0.78")}},
        {"Greek",
         {token(QStringLiteral("ἠγάπησεν"), QStringLiteral("grc")),
          token(QString(), QStringLiteral("grc"))},
         both,
         {QStringLiteral("stop"), QStringLiteral("speak el-GR ἠγάπησεν 0.78")}},
        {"Aramaic", {token(QStringLiteral("מַלְכָּא"), QStringLiteral("arc"))}, both, {}},
        {"no language", {token(QStringLiteral("x"), QString())}, both, {}},
        {"no words", {}, both, {}},
        {"no Greek voice",
         {token(QStringLiteral("λόγος"), QStringLiteral("grc"))},
         {QStringLiteral("he-IL")},
         {}},
        {"only empty surfaces", {token(QString(), QStringLiteral("hbo"))}, both, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new synthesiser and player for each case, so that events starts empty and no earlier
        // case can add to it.
        auto synthesizer = std::make_unique<RecordingSynthesizer>();
        synthesizer->installed = c.installed;
        // Taken before the move: the unique_ptr changes owner but the object stays where it is, so
        // the reference holds for as long as the player keeps its synthesiser.
        RecordingSynthesizer& recorded = *synthesizer;
        BibleOriginalSpeechPlayer player(std::move(synthesizer));
        player.speak(c.tokens);
        EXPECT_EQ(recorded.events, c.events) << "nothing that cannot be spoken stops speech";
    }
}

TEST(BibleOriginalSpeechPlayerTest, AVoiceIsFoundOnlyForTheTwoLanguagesThatHaveOne)
{
    auto synthesizer = std::make_unique<RecordingSynthesizer>();
    synthesizer->installed = {QStringLiteral("he-IL")};
    RecordingSynthesizer& recorded = *synthesizer;
    BibleOriginalSpeechPlayer player(std::move(synthesizer));
    EXPECT_TRUE(player.voice(QStringLiteral("Hbo")));
    EXPECT_FALSE(player.voice(QStringLiteral("grc"))) << "no Greek voice installed";
    EXPECT_FALSE(player.voice(QStringLiteral("arc")));
    EXPECT_FALSE(player.voice(std::nullopt));
    // "arc" and the missing language are turned away before the synthesiser is asked, so just two
    // lookups are recorded. The Greek one is there although it found nothing.
    EXPECT_EQ(recorded.asked, (QStringList{"he-IL", "el-GR"}));
    // The stop is passed on even though nothing was spoken before it.
    player.stop();
    EXPECT_EQ(recorded.events, QStringList{"stop"});

    EXPECT_EQ(BibleOriginalSpeechPlayer::voiceLanguage(QStringLiteral("GRC")), "el-GR");
    // The engine's scale has 0 as normal speed, so a factor of 0.78 becomes about -0.22. The
    // expected value goes through 0.78f because float and double differ here by about 3e-8, far
    // more than EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(QtSpeechSynthesizer::engineRate(BibleOriginalSpeechPlayer::rateFactor),
                     double(0.78f) - 1.0);
}

// A synthesiser whose voices are listed when the test says so, as the desktop's are listed
// away from the interface.
struct LaterVoices final : BibleSpeechSynthesizer {
    std::optional<BibleSpeechVoice> voice(const QString& languageTag) override
    {
        if (!listed)
            return std::nullopt;
        return BibleSpeechVoice{QStringLiteral("voz"), languageTag};
    }
    // One flag answers for every language, so the tag is ignored.
    bool hasListedVoices(const QString&) override { return listed; }
    void setVoicesListed(std::function<void()> onListed) override { announce = onListed; }
    void speak(const QString&, const BibleSpeechVoice&, double) override {}
    void stop() override {}

    void list()
    {
        // Set before the announcement, because whoever is told asks for the voices during that
        // call; in the other order the button would still find none listed.
        listed = true;
        // Calling an empty std::function throws, so list() may run only after setVoicesListed()
        // has been given a callback.
        announce();
    }

    bool listed = false;
    std::function<void()> announce;
};

TEST(BibleOriginalSpeechPlayerTest, TheSpeakerWaitsForTheVoicesAndThenOffersThem)
{
    auto synthesizer = std::make_unique<LaterVoices>();
    LaterVoices& voices = *synthesizer;
    BibleOriginalSpeechPlayer player(std::move(synthesizer));
    // The synthesiser itself would answer false here. The player answers for a language without a
    // voice language, so nothing waits for a listing that could not help it.
    EXPECT_TRUE(player.hasListedVoices(QStringLiteral("arc"))) << "no voice language to list";
    EXPECT_FALSE(player.hasListedVoices(QStringLiteral("grc")));

    // Declared after the player, so the button is destroyed before the player it was made with.
    const std::unique_ptr<QWidget> made(BibleSpeechButton::make(
        player, {token(QStringLiteral("λόγος"), QStringLiteral("grc"))}, QStringLiteral("Ouvir")));
    auto* button = qobject_cast<DesignSystem::AppIconButton*>(made.get());
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->options().isEnabled);
    EXPECT_EQ(button->options().accessibilityHint,
              BibleStudySidebarPresentation::speechVoicesListingHint);

    // The spy has to exist before list(): no event loop runs between that call and the checks
    // below, so the signal and the button's update must both happen inside it.
    QSignalSpy listed(&player, &BibleOriginalSpeechPlayer::voicesListed);
    voices.list();
    EXPECT_EQ(listed.count(), 1);
    EXPECT_TRUE(player.hasListedVoices(QStringLiteral("grc")));
    EXPECT_TRUE(button->options().isEnabled) << "the button follows the listed voices";
    EXPECT_EQ(button->options().accessibilityHint,
              BibleStudySidebarPresentation::speechHint(true, true));
}

// The desktop's synthesiser answers at once while it lists on its own thread, then says so on
// the interface thread; with no speech service the language has no voice, and that is known.
TEST(BibleOriginalSpeechPlayerTest, TheDesktopsVoicesAreListedOffTheInterfaceThread)
{
    QtSpeechSynthesizer desktop;
    const Qt::HANDLE interface = QThread::currentThreadId();
    // Stays empty until the callback runs, so the later comparison also fails if the announcement
    // never came.
    std::optional<Qt::HANDLE> announcedOn;
    desktop.setVoicesListed([&] { announcedOn = QThread::currentThreadId(); });
    EXPECT_FALSE(desktop.hasListedVoices(QStringLiteral("he-IL")));
    EXPECT_FALSE(desktop.voice(QStringLiteral("he-IL"))) << "nothing known yet";
    // qWaitFor keeps processing events while it waits, which lets a call queued for this thread
    // arrive; a plain sleep would hold it back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.hasListedVoices(QStringLiteral("he-IL")); },
                                TestSupport::patienceMs));
    EXPECT_EQ(announcedOn, interface);
    // Whether a Hebrew voice exists depends on the machine, so its tag is checked only when there
    // is one.
    const std::optional<BibleSpeechVoice> voice = desktop.voice(QStringLiteral("he-IL"));
    if (voice)
        EXPECT_EQ(voice->languageTag, QStringLiteral("he-IL"));
    desktop.stop();
}

// An installation without the speech module: the language is listed with no voice, the
// synthesiser says it cannot speak, and the speaker button says why; speaking does nothing.
TEST(BibleOriginalSpeechPlayerTest, WithoutItsModuleTheSpeakerSaysTheModuleIsMissing)
{
    QTemporaryDir prefix;
    // The temporary folder is empty, so no file exists at this path. A value is still needed from
    // at(), as it is dereferenced below; the absence shows only through the listing.
    const auto missing =
        SpeechModule::at(prefix.filePath(QStringLiteral("lib/orv-velmo/orv-speech.so")));
    auto synthesizer = std::make_unique<QtSpeechSynthesizer>(*missing);
    QtSpeechSynthesizer& desktop = *synthesizer;
    BibleOriginalSpeechPlayer player(std::move(synthesizer));
    const QList<BibleKit::OriginalToken> words{
        token(QStringLiteral("λόγος"), QStringLiteral("grc"))};
    const std::unique_ptr<QWidget> made(
        BibleSpeechButton::make(player, words, QStringLiteral("Ouvir")));
    auto* button = qobject_cast<DesignSystem::AppIconButton*>(made.get());
    ASSERT_TRUE(button);
    EXPECT_TRUE(player.canSpeak()) << "not known before the listing";
    // The listing has to end even when the module cannot be loaded, otherwise the button would
    // stay at its waiting hint.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.hasListedVoices(QStringLiteral("grc")); },
                                TestSupport::patienceMs));
    EXPECT_FALSE(player.canSpeak());
    EXPECT_FALSE(player.voice(QStringLiteral("grc")));
    EXPECT_FALSE(button->options().isEnabled);
    EXPECT_EQ(button->options().accessibilityHint, SpeechModule::unavailableText);
    // Called on the synthesiser directly with an invented voice, since the player finds no voice
    // to pass on. Returning from both calls is all that is checked.
    desktop.speak(QStringLiteral("λόγος"), {QStringLiteral("voz"), QStringLiteral("el-GR")}, 1.0);
    desktop.stop();
}

} // namespace
