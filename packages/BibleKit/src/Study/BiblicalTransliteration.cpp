/*
 * Produces a rough Latin reading of Greek or Hebrew text, chosen by language code. Greek is folded
 * to base letters and rewritten by an ordered replacement table. Hebrew is read one grapheme at a
 * time, so that each letter is seen together with its points, giving a consonant followed by its
 * vowels.
 */
#include "BibleKit/Study/BiblicalTransliteration.h"

#include "BibleKit/Domain/BibleTextFolding.h"
#include "GraphemeText.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace BibleKit::BiblicalTransliteration {
namespace {

// Two-letter groups first: each replaces every occurrence before the next is applied.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 33> greekReplacements{{
    {u"γγ", u"ng"}, {u"γκ", u"nk"}, {u"γχ", u"nch"}, {u"γξ", u"nx"}, {u"αι", u"ai"}, {u"ει", u"ei"},
    {u"οι", u"oi"}, {u"ου", u"ou"}, {u"α", u"a"},    {u"β", u"b"},   {u"γ", u"g"},   {u"δ", u"d"},
    {u"ε", u"e"},   {u"ζ", u"z"},   {u"η", u"ē"},    {u"θ", u"th"},  {u"ι", u"i"},   {u"κ", u"k"},
    {u"λ", u"l"},   {u"μ", u"m"},   {u"ν", u"n"},    {u"ξ", u"x"},   {u"ο", u"o"},   {u"π", u"p"},
    {u"ρ", u"r"},   {u"σ", u"s"},   {u"ς", u"s"},    {u"τ", u"t"},   {u"υ", u"y"},   {u"φ", u"ph"},
    {u"χ", u"ch"},  {u"ψ", u"ps"},  {u"ω", u"ō"},
}};

constexpr char32_t dagesh = 0x05BC;
constexpr char32_t sinDot = 0x05C2;

// Anything but letters, hyphens and apostrophes is dropped, spaces included, so several words run
// together.
bool keptInGreekReading(const QString& character)
{
    if (character == u"-" || character == u"’" || character == u"'")
        return true;
    const QList<uint> scalars = character.toUcs4();
    return !scalars.isEmpty() && QChar::isLetter(char32_t(scalars.first()));
}

QString greek(const QString& text)
{
    // Accents, breathings and the diaeresis go; the base letters stay, in lower case.
    QString reading = BibleTextFolding::folded(text);
    // Table order matters: αγγελος becomes angelos because γγ is replaced as a pair; with single γ
    // first it would be aggelos. The output is Latin, so later entries never alter earlier
    // results.
    for (const auto& [from, to] : greekReplacements)
        reading.replace(QString::fromUtf16(from), QString::fromUtf16(to));
    QString kept;
    for (const QString& character : GraphemeText::characters(reading)) {
        if (keptInGreekReading(character))
            kept += character;
    }
    return kept;
}

bool isHebrewVowelPoint(char32_t scalar)
{
    return (scalar >= 0x05B0 && scalar <= 0x05BB) || scalar == 0x05C7;
}

// Expects every mark of the letter at once, since the dagesh, the sin dot and the vowels can each
// change the result.
QString hebrewConsonant(char32_t letter, const QSet<char32_t>& marks)
{
    const bool hard = marks.contains(dagesh);
    switch (letter) {
    case 0x05D0:
        return QStringLiteral("ʾ");
    case 0x05D1:
        return hard ? QStringLiteral("b") : QStringLiteral("v");
    case 0x05D2:
        return QStringLiteral("g");
    case 0x05D3:
        return QStringLiteral("d");
    case 0x05D4:
        return QStringLiteral("h");
    case 0x05D5: {
        if (!hard)
            return QStringLiteral("v");
        // With a dagesh, a vav that carries a vowel point is a doubled consonant and reads v;
        // without one it is the vowel u.
        const bool voweled = std::any_of(marks.begin(), marks.end(), isHebrewVowelPoint);
        return voweled ? QStringLiteral("v") : QStringLiteral("u");
    }
    case 0x05D6:
        return QStringLiteral("z");
    case 0x05D7:
        return QStringLiteral("ḥ");
    case 0x05D8:
        return QStringLiteral("ṭ");
    case 0x05D9:
        return QStringLiteral("y");
    case 0x05DA:
    case 0x05DB:
        return hard ? QStringLiteral("k") : QStringLiteral("kh");
    case 0x05DC:
        return QStringLiteral("l");
    case 0x05DD:
    case 0x05DE:
        return QStringLiteral("m");
    case 0x05DF:
    case 0x05E0:
        return QStringLiteral("n");
    case 0x05E1:
        return QStringLiteral("s");
    case 0x05E2:
        return QStringLiteral("ʿ");
    case 0x05E3:
    case 0x05E4:
        return hard ? QStringLiteral("p") : QStringLiteral("f");
    case 0x05E5:
    case 0x05E6:
        return QStringLiteral("ts");
    case 0x05E7:
        return QStringLiteral("q");
    case 0x05E8:
        return QStringLiteral("r");
    case 0x05E9:
        // A shin without a sin dot reads sh, so unpointed text does too.
        return marks.contains(sinDot) ? QStringLiteral("s") : QStringLiteral("sh");
    case 0x05EA:
        return QStringLiteral("t");
    default:
        return {};
    }
}

// Marks that are not vowels give an empty string, so the caller can pass every mark without
// filtering.
QString hebrewVowel(char32_t scalar)
{
    switch (scalar) {
    case 0x05B0:
    case 0x05B1:
        return QStringLiteral("e");
    case 0x05B2:
        return QStringLiteral("a");
    case 0x05B3:
        return QStringLiteral("o");
    case 0x05B4:
        return QStringLiteral("i");
    case 0x05B5:
        return QStringLiteral("ē");
    case 0x05B6:
        return QStringLiteral("e");
    case 0x05B7:
        return QStringLiteral("a");
    case 0x05B8:
        return QStringLiteral("ā");
    case 0x05B9:
    case 0x05BA:
        return QStringLiteral("ō");
    case 0x05BB:
        return QStringLiteral("u");
    case 0x05C7:
        return QStringLiteral("o");
    default:
        return {};
    }
}

bool isHebrewSeparator(const QString& character)
{
    return character == u"/" || character == u"־" || character == u"-";
}

// For example, בְּ/רֵאשִׁית gives be-rēʾshiyt after the loop and be-rēʾshīt at the end.
QString hebrew(const QString& text)
{
    QString reading;
    for (const QString& character : GraphemeText::characters(text)) {
        if (isHebrewSeparator(character)) {
            // Adds no hyphen at the start and none after another, so runs of separators collapse
            // into one.
            if (!reading.isEmpty() && !reading.endsWith(u'-'))
                reading += u'-';
            continue;
        }
        const QList<uint> scalars = character.toUcs4();
        const auto letter = std::find_if(scalars.begin(), scalars.end(),
                                         [](uint s) { return s >= 0x05D0 && s <= 0x05EA; });
        // Spaces, punctuation and other clusters without a Hebrew letter leave nothing behind.
        if (letter == scalars.end())
            continue;
        // The marks are gathered before the consonant is chosen because a dagesh may be stored
        // after the vowel point.
        QSet<char32_t> marks;
        for (qsizetype i = 1; i < scalars.size(); ++i)
            marks.insert(char32_t(scalars.at(i)));
        reading += hebrewConsonant(char32_t(*letter), marks);
        for (qsizetype i = 1; i < scalars.size(); ++i)
            reading += hebrewVowel(char32_t(scalars.at(i)));
    }
    // This has to wait for the whole reading, since the i comes from one letter's point and the y
    // from the next letter.
    reading.replace(QStringLiteral("iy"), QStringLiteral("ī"));
    while (reading.startsWith(u'-'))
        reading.remove(0, 1);
    // A separator at the end of the text leaves a hyphen with nothing after it.
    while (reading.endsWith(u'-'))
        reading.chop(1);
    return reading;
}

} // namespace

QString approximate(const QString& text, const QString& languageCode)
{
    // Codes match in any letter case; text in any other language is returned unchanged.
    const QString language = languageCode.toLower();
    if (language == QLatin1String("grc"))
        return greek(text);
    if (language == QLatin1String("hbo"))
        return hebrew(text);
    return text;
}

} // namespace BibleKit::BiblicalTransliteration
