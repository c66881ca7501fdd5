/*
 * Turns the compact grammar code of a Hebrew, Aramaic or Greek word into labelled components with
 * Portuguese explanations. familyOf() picks the language family; Hebrew codes are split into
 * morphemes and read letter by letter, while Greek codes are tried as ten fixed places and then as
 * comma-separated fields. Letters are explained through constant tables, and what no table knows
 * keeps its raw code without an explanation, so no part of a code is passed off as understood.
 * components() returns the detailed rows and readableSummary() joins the same explanations into
 * one line.
 */
#include "BibleKit/Study/BibleMorphologyDecoder.h"

#include <QHash>
#include <QStringList>

namespace BibleKit {

// Whether an explanation exists is hashed beside its text, so an absent explanation and an empty
// one do not feed the hash the same input.
size_t qHash(const BibleMorphologyComponent& component, size_t seed)
{
    return qHashMulti(seed, component.code, component.label, component.explanation.has_value(),
                      component.explanation.value_or(QString()));
}

namespace BibleMorphologyDecoder {
namespace {

using Table = QHash<QString, QString>;
using Components = QList<BibleMorphologyComponent>;

// The strings and tables below are built at start-up in the order they are written. One that uses
// another, as withUnmarked() uses the unmarked code and text, must stay below it.
const QString partOfSpeechLabel = QStringLiteral("Classe da palavra");
const QString typeLabel = QStringLiteral("Tipo");
const QString personLabel = QStringLiteral("Pessoa");
const QString genderLabel = QStringLiteral("Gênero");
const QString numberLabel = QStringLiteral("Número");
const QString caseLabel = QStringLiteral("Caso");

// The sources write "x" where a form leaves a position unmarked (a demonstrative's person, an
// Aramaic noun's gender); it is explained in the rows and left out of the one-line summary.
const QString unmarkedCode = QStringLiteral("x");
const QString unmarkedText = QStringLiteral("Não indicado");

// Works on its own copy, so the table passed in does not gain the "x" entry.
Table withUnmarked(Table table)
{
    table.insert(unmarkedCode, unmarkedText);
    return table;
}

// Lookups are case-sensitive in all these tables. Among the verb stems, for instance, "p" is Piel
// and "P" is Pual.
const Table hebrewPartsOfSpeech{
    {"A", "Adjetivo"},    {"C", "Conjunção"}, {"D", "Advérbio"},
    {"N", "Substantivo"}, {"P", "Pronome"},   {"R", "Preposição"},
    {"S", "Sufixo"},      {"T", "Partícula"}, {"V", "Verbo"},
};
const Table adjectiveTypes{
    {"a", "Adjetivo"}, {"c", "Número cardinal"}, {"g", "Gentílico"}, {"o", "Número ordinal"}};
const Table nounTypes = withUnmarked({{"c", "Comum"}, {"g", "Gentílico"}, {"p", "Próprio"}});
const Table pronounTypes{{"d", "Demonstrativo"},
                         {"f", "Indefinido"},
                         {"i", "Interrogativo"},
                         {"p", "Pessoal"},
                         {"r", "Relativo"}};
// An inseparable preposition that has taken in the article (OSHB "Rd": לָאָדָם, בַּיָּמִים).
const Table prepositionTypes{{"d", "Com artigo definido"}};
// Only "p" is followed by person, gender and number; the decoder reads nothing more after the
// other types.
const Table suffixTypes{{"d", "He direcional"},
                        {"h", "He paragógico"},
                        {"n", "Nun paragógico"},
                        {"p", "Sufixo pronominal"}};
const Table particleTypes{
    {"a", "Afirmação"},   {"d", "Artigo definido"},
    {"e", "Exortação"},   {"i", "Interrogação"},
    {"j", "Interjeição"}, {"m", "Demonstrativo"},
    {"n", "Negação"},     {"o", "Marcador de objeto direto"},
    {"r", "Relativo"},
};
const Table verbStems{
    {"q", "Qal"},       {"N", "Nifal"},     {"p", "Piel"},        {"P", "Pual"},
    {"h", "Hifil"},     {"H", "Hofal"},     {"t", "Hitpael"},     {"o", "Polel"},
    {"O", "Polal"},     {"r", "Hitpolel"},  {"m", "Poel"},        {"M", "Poal"},
    {"k", "Palel"},     {"K", "Pulal"},     {"Q", "Qal passivo"}, {"l", "Pilpel"},
    {"L", "Polpal"},    {"f", "Hitpalpel"}, {"D", "Nithpael"},    {"j", "Pealal"},
    {"i", "Pilel"},     {"u", "Hothpaal"},  {"c", "Tiphil"},      {"v", "Hishtaphel"},
    {"w", "Nithpalel"}, {"y", "Nithpoel"},  {"z", "Hithpoel"},
};
// Biblical Aramaic names its stems apart from Hebrew, and the letters differ ("a" Afel, "i"
// Itpeel, "s" Safel).
const Table aramaicVerbStems{
    {"q", "Peal"},    {"Q", "Peil"},   {"u", "Hitpeel"},   {"p", "Pael"},      {"P", "Itpaal"},
    {"M", "Hitpaal"}, {"a", "Afel"},   {"h", "Hafel"},     {"s", "Safel"},     {"e", "Shafel"},
    {"H", "Hofal"},   {"i", "Itpeel"}, {"t", "Hishtafel"}, {"v", "Ishtafel"},  {"w", "Hitafel"},
    {"o", "Polel"},   {"z", "Itpoel"}, {"r", "Hitpolel"},  {"f", "Hitpalpel"}, {"b", "Hefal"},
    {"c", "Tifel"},   {"m", "Poel"},   {"l", "Palpel"},    {"L", "Itpalpel"},  {"O", "Itpolel"},
    {"G", "Itafal"},
};
// The letter also decides what follows it: "r" and "s" take gender, number and state, "a" and "c"
// take nothing, and the rest take person, gender and number.
const Table conjugations{
    {"p", "Perfeito (qatal)"},     {"q", "Perfeito consecutivo (weqatal)"},
    {"i", "Imperfeito (yiqtol)"},  {"w", "Imperfeito consecutivo (wayyiqtol)"},
    {"h", "Coortativo"},           {"j", "Jussivo"},
    {"v", "Imperativo"},           {"r", "Particípio ativo"},
    {"s", "Particípio passivo"},   {"a", "Infinitivo absoluto"},
    {"c", "Infinitivo construto"},
};
const Table persons{{"1", "Primeira pessoa"}, {"2", "Segunda pessoa"}, {"3", "Terceira pessoa"}};
// A separate table, because Greek uses `persons` unextended: there an "x" must count as unknown.
const Table hebrewPersons = withUnmarked(persons);
const Table hebrewGenders = withUnmarked(
    {{"b", "Ambos os gêneros"}, {"c", "Gênero comum"}, {"f", "Feminino"}, {"m", "Masculino"}});
const Table hebrewNumbers = withUnmarked({{"d", "Dual"}, {"p", "Plural"}, {"s", "Singular"}});
const Table hebrewStates{{"a", "Absoluto"}, {"c", "Construto"}, {"d", "Determinado"}};

// Keys of one and two letters are matched against the whole field, so "RP" is not read as "R"
// followed by "P".
const Table greekPartsOfSpeech{
    {"A", "Adjetivo"},
    {"C", "Conjunção"},
    {"D", "Advérbio"},
    {"I", "Interjeição"},
    {"N", "Substantivo"},
    {"P", "Preposição"},
    {"EA", "Artigo definido"},
    {"RA", "Artigo definido"},
    {"RD", "Pronome demonstrativo"},
    {"RI", "Pronome interrogativo ou indefinido"},
    {"RP", "Pronome pessoal"},
    {"RR", "Pronome relativo"},
    {"V", "Verbo"},
    {"X", "Partícula"},
};
// The same letter means different things by position: "N" is nominative here, neuter among the
// genders and infinitive among the moods.
const Table greekCases{
    {"N", "Nominativo"}, {"G", "Genitivo"}, {"D", "Dativo"}, {"A", "Acusativo"}, {"V", "Vocativo"}};
const Table greekGenders{{"M", "Masculino"}, {"F", "Feminino"}, {"N", "Neutro"}};
const Table greekNumbers{{"S", "Singular"}, {"P", "Plural"}};
const Table greekMoods{{"I", "Indicativo"}, {"D", "Imperativo"}, {"S", "Subjuntivo"},
                       {"O", "Optativo"},   {"N", "Infinitivo"}, {"P", "Particípio"}};
const Table greekTenses{{"P", "Presente"}, {"I", "Imperfeito"}, {"F", "Futuro"},
                        {"A", "Aoristo"},  {"X", "Perfeito"},   {"Y", "Mais-que-perfeito"}};
const Table greekVoices{{"A", "Ativa"}, {"M", "Média"}, {"P", "Passiva"}};
const Table greekPersons = persons;

// The fallback for a code that could not be read: it keeps the text as it came, under a label that
// says so, with no explanation.
BibleMorphologyComponent preserved(const QString& code)
{
    return {code, preservedLabel, std::nullopt};
}

// An unknown code still gets the label of its position and only lacks the explanation. Callers
// test for that absence to tell whether the letter was understood.
BibleMorphologyComponent lookedUp(const QString& code, const QString& label, const Table& table)
{
    const auto found = table.constFind(code);
    return {code, label,
            found == table.cend() ? std::nullopt : std::optional<QString>(found.value())};
}

// Appends one component per field that exists from `start` on, stopping where the list ends.
void appendFields(Components& components, const QStringList& fields, qsizetype start,
                  const QList<std::pair<QString, const Table*>>& positions)
{
    // A short code is decoded as far as it goes. With three positions, `start` 1 and three fields,
    // only the first two positions yield components.
    for (qsizetype i = 0; i < positions.size() && start + i < fields.size(); ++i)
        components.append(
            lookedUp(fields.at(start + i), positions.at(i).first, *positions.at(i).second));
}

void appendGenderNumber(Components& components, const QStringList& fields, qsizetype start)
{
    appendFields(components, fields, start,
                 {{genderLabel, &hebrewGenders}, {numberLabel, &hebrewNumbers}});
}

void appendGenderNumberState(Components& components, const QStringList& fields, qsizetype start)
{
    appendFields(components, fields, start,
                 {{genderLabel, &hebrewGenders},
                  {numberLabel, &hebrewNumbers},
                  {QStringLiteral("Estado"), &hebrewStates}});
}

// Reads person at `start`, gender at `start` + 1 and number at `start` + 2. When the list ends
// early, the second call simply adds nothing.
void appendPersonGenderNumber(Components& components, const QStringList& fields, qsizetype start)
{
    appendFields(components, fields, start, {{personLabel, &hebrewPersons}});
    appendGenderNumber(components, fields, start + 1);
}

// Each letter after the first is one field and gives one component. "Vqp3ms" becomes Verbo, Qal,
// Perfeito (qatal), Terceira pessoa, Masculino and Singular: six components for six letters. The
// loop at the end relies on this match, so a new case must add exactly one component per field it
// reads, in order.
Components decodeHebrewMorpheme(const QString& morpheme, bool aramaic)
{
    // Guards the look at the first character further down, which needs at least one.
    if (morpheme.isEmpty())
        return {preserved(morpheme)};
    const QString partOfSpeech = morpheme.left(1);
    QStringList fields;
    for (qsizetype i = 1; i < morpheme.size(); ++i)
        fields.append(morpheme.mid(i, 1));
    Components components{lookedUp(partOfSpeech, partOfSpeechLabel, hebrewPartsOfSpeech)};
    // Gives an empty string past the end, so a missing field compares unequal to any letter.
    const auto field = [&fields](qsizetype i) {
        return i < fields.size() ? fields.at(i) : QString();
    };
    const bool hasType = !fields.isEmpty();
    // A bare letter such as "N" has no type, and then no component is added for it.
    const auto appendType = [&](const Table& types, const QString& label = typeLabel) {
        if (hasType)
            components.append(lookedUp(fields.first(), label, types));
    };
    switch (partOfSpeech.at(0).unicode()) {
    case 'A':
        appendType(adjectiveTypes);
        appendGenderNumberState(components, fields, 1);
        break;
    case 'N':
        appendType(nounTypes);
        appendGenderNumberState(components, fields, 1);
        break;
    case 'P':
        // Every kind of pronoun keeps a person position, unmarked ("x") where it has none.
        appendType(pronounTypes);
        appendPersonGenderNumber(components, fields, 1);
        break;
    case 'R':
        appendType(prepositionTypes);
        break;
    case 'S':
        appendType(suffixTypes);
        // After another suffix type, extra letters are not person or gender marks; they fall
        // through to the preserved ones at the end.
        if (hasType && field(0) == u"p")
            appendPersonGenderNumber(components, fields, 1);
        break;
    case 'T':
        appendType(particleTypes);
        break;
    case 'V': {
        // The two languages use some of the same letters for different stems: "M" is Poal in the
        // Hebrew table and Hitpaal in the Aramaic one.
        appendType(aramaic ? aramaicVerbStems : verbStems, QStringLiteral("Tronco verbal"));
        // Without a conjugation letter there is no telling how later fields should be read.
        if (fields.size() < 2)
            break;
        const QString conjugation = field(1);
        components.append(lookedUp(conjugation, QStringLiteral("Conjugação"), conjugations));
        // Participles are inflected like nouns: "Vqrmsa" reads m, s and a as gender, number and
        // state. The infinitives read no more fields, and every other letter, even an unknown one,
        // is followed by person, gender and number.
        if (conjugation == u"r" || conjugation == u"s")
            appendGenderNumberState(components, fields, 2);
        else if (conjugation != u"a" && conjugation != u"c")
            appendPersonGenderNumber(components, fields, 2);
        break;
    }
    // Conjunctions, adverbs and unknown parts of speech read no fields, so any letters after the
    // first end up preserved. In "Ncmsax" the noun reads four fields, giving five components; the
    // loop then starts at index 4 and preserves the "x".
    default:
        break;
    }
    // Every component after the first read one field, so these are the fields left unread.
    for (qsizetype i = components.size() - 1; i < fields.size(); ++i)
        components.append(preserved(fields.at(i)));
    return components;
}

// The result is never empty. One leading letter gives the language for all morphemes: "HC/Vqw3ms"
// splits into "C" and "Vqw3ms", both Hebrew. A leading "A" is taken as the Aramaic mark, so an
// adjective needs the language letter before it, as in "HAamsa".
QList<Components> decodeHebrewMorphemes(const QString& code)
{
    QString trimmed = code.trimmed();
    const bool aramaic = trimmed.startsWith(u'A');
    if (trimmed.startsWith(u'H') || aramaic)
        trimmed.remove(0, 1);
    const QStringList morphemes = trimmed.split(u'/', Qt::SkipEmptyParts);
    // Reached for an empty code, a lone language letter or only slashes. The code is preserved as
    // it came, untrimmed.
    if (morphemes.isEmpty())
        return {{preserved(code)}};
    QList<Components> decoded;
    for (const QString& morpheme : morphemes)
        decoded.append(decodeHebrewMorpheme(morpheme, aramaic));
    return decoded;
}

BibleMorphologyComponent decodePartOfSpeech(const QString& field)
{
    return lookedUp(field, partOfSpeechLabel, greekPartsOfSpeech);
}

// Explains every letter of the field, or preserves the whole field when one letter is unknown.
Components decodeAllOrPreserve(const QString& field,
                               const QList<std::pair<QString, const Table*>>& positions)
{
    Components components;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        // One letter per position: both callers have already matched the field's length to the
        // number of positions.
        const BibleMorphologyComponent component =
            lookedUp(field.mid(i, 1), positions.at(i).first, *positions.at(i).second);
        // Drops the letters already explained. In "NXS" the "N" is a known case but "X" is no
        // gender, so the whole "NXS" is preserved.
        if (!component.explanation)
            return {preserved(field)};
        components.append(component);
    }
    return components;
}

// The length alone says what a field holds: "NMS" is case, gender and number, and "IAA3" is mood,
// tense, voice and person, here Indicativo, Aoristo, Ativa and Terceira pessoa.
Components decodeGreekField(const QString& field)
{
    switch (field.size()) {
    case 1:
        // The case and number tables share no letter, so a single letter has one reading and the
        // order of the two tests does not matter.
        if (greekCases.contains(field))
            return {lookedUp(field, caseLabel, greekCases)};
        if (greekNumbers.contains(field))
            return {lookedUp(field, numberLabel, greekNumbers)};
        return {preserved(field)};
    case 3:
        return decodeAllOrPreserve(
            field,
            {{caseLabel, &greekCases}, {genderLabel, &greekGenders}, {numberLabel, &greekNumbers}});
    case 4:
        return decodeAllOrPreserve(field, {{QStringLiteral("Modo"), &greekMoods},
                                           {QStringLiteral("Tempo"), &greekTenses},
                                           {QStringLiteral("Voz"), &greekVoices},
                                           {personLabel, &greekPersons}});
    default:
        return {preserved(field)};
    }
}

// unfoldingWord's Greek codes after "Gr,": ten places, a comma where one does not apply.
const Table ugntClasses{
    {"A", "Adjetivo"},
    {"AA", "Adjetivo atributivo"},
    {"AR", "Adjetivo restritivo"},
    {"C", "Conjunção"},
    {"CC", "Conjunção coordenativa"},
    {"CO", "Conjunção correlativa"},
    {"CS", "Conjunção subordinativa"},
    {"D", "Advérbio"},
    {"DO", "Advérbio correlativo"},
    {"E", "Determinante"},
    {"EA", "Artigo definido"},
    {"ED", "Determinante demonstrativo"},
    {"EF", "Determinante diferencial"},
    {"EN", "Numeral"},
    {"EO", "Numeral ordinal"},
    {"EP", "Determinante possessivo"},
    {"EQ", "Quantificador"},
    {"ER", "Determinante relativo"},
    {"ET", "Determinante interrogativo"},
    {"I", "Interjeição"},
    {"ID", "Interjeição diretiva"},
    {"IE", "Interjeição exclamativa"},
    {"IR", "Interjeição de resposta"},
    {"N", "Substantivo"},
    {"NP", "Adjetivo predicativo"},
    {"NS", "Adjetivo substantivado"},
    {"P", "Preposição"},
    {"PI", "Preposição imprópria"},
    {"R", "Pronome"},
    {"RC", "Pronome recíproco"},
    {"RD", "Pronome demonstrativo"},
    {"RE", "Pronome reflexivo"},
    {"RI", "Pronome interrogativo ou indefinido"},
    {"RP", "Pronome pessoal"},
    {"RR", "Pronome relativo"},
    {"RT", "Pronome interrogativo"},
    {"T", "Partícula"},
    {"TF", "Palavra estrangeira"},
    {"V", "Verbo"},
};
// Kept apart from the mood and tense tables used for fields, because letters differ: the
// imperative is "M" here and "D" there, the perfect "E" here and "X" there.
const Table ugntMoods{{"I", "Indicativo"}, {"M", "Imperativo"}, {"S", "Subjuntivo"},
                      {"O", "Optativo"},   {"N", "Infinitivo"}, {"P", "Particípio"}};
const Table ugntTenses{{"P", "Presente"}, {"I", "Imperfeito"}, {"F", "Futuro"},
                       {"A", "Aoristo"},  {"E", "Perfeito"},   {"L", "Mais-que-perfeito"}};
const Table ugntDegrees{
    {"C", "Comparativo"}, {"S", "Superlativo"}, {"D", "Diminutivo"}, {"I", "Indeclinável"}};

// Every place explained, or none when one letter is unknown (the code is then read as fields).
std::optional<Components> ugntPlaces(const QString& places)
{
    // Two places for the class and eight for the entries of `rest`. After "Gr,", "N,,,,,NMS," has
    // ten characters: class "N", four empty places, then Nominativo, Masculino, Singular and an
    // empty degree.
    if (places.size() != 10)
        return std::nullopt;
    // A comma in the second place means a one-letter class; it must be left out or the lookup
    // would fail.
    const QString wordClass = places.at(1) == u',' ? places.left(1) : places.left(2);
    Components components{lookedUp(wordClass, partOfSpeechLabel, ugntClasses)};
    const QList<std::pair<QString, const Table*>> rest{{QStringLiteral("Modo"), &ugntMoods},
                                                       {QStringLiteral("Tempo"), &ugntTenses},
                                                       {QStringLiteral("Voz"), &greekVoices},
                                                       {personLabel, &greekPersons},
                                                       {caseLabel, &greekCases},
                                                       {genderLabel, &greekGenders},
                                                       {numberLabel, &greekNumbers},
                                                       {QStringLiteral("Grau"), &ugntDegrees}};
    for (qsizetype i = 0; i < rest.size(); ++i) {
        // Skips the two class places, so entry 0, the mood, is read from index 2 and the last, the
        // degree, from index 9.
        const QString letter = places.mid(i + 2, 1);
        if (letter != u",")
            components.append(lookedUp(letter, rest.at(i).first, *rest.at(i).second));
    }
    for (const BibleMorphologyComponent& component : components)
        if (!component.explanation)
            return std::nullopt;
    return components;
}

// The ten-place reading comes first and wins only when every letter is known. Otherwise the code
// is split at commas: "Gr,V,IAA3,,S" gives Verbo, the four parts of "IAA3" and Singular.
Components greekComponents(const QString& code)
{
    if (code.startsWith(QLatin1String("Gr,")))
        if (const std::optional<Components> places = ugntPlaces(code.mid(3)))
            return *places;
    const QStringList fields = code.split(u',');
    // The first field is the language mark and is not decoded, so a code without a comma has no
    // part of speech to read.
    if (fields.size() < 2)
        return {preserved(code)};
    Components components{decodePartOfSpeech(fields.at(1))};
    for (qsizetype i = 2; i < fields.size(); ++i) {
        // Two commas in a row mark a place that does not apply, and it adds no component.
        if (!fields.at(i).isEmpty())
            components.append(decodeGreekField(fields.at(i)));
    }
    return components;
}

enum class CodeFamily { hebrew, greek, other };

// The system name or the start of the code is enough on its own. Hebrew is tested first, so a code
// that starts with "H" or "A" is read as Hebrew or Aramaic whatever system it names.
CodeFamily familyOf(const Morphology& morphology)
{
    if (morphology.system == u"OSHM" || morphology.code.startsWith(u'H') ||
        morphology.code.startsWith(u'A'))
        return CodeFamily::hebrew;
    if (morphology.system == u"UGNT" || morphology.code.startsWith(QLatin1String("Gr,")))
        return CodeFamily::greek;
    return CodeFamily::other;
}

QString summaryOf(const Components& components)
{
    QStringList texts;
    for (const BibleMorphologyComponent& component : components) {
        // Both tests are needed: an explained "x" is an unmarked position and is left out, while
        // an "x" that no table explained is unread data and stays visible.
        if (component.explanation && component.code == unmarkedCode)
            continue;
        // An unexplained component shows its raw code. That code can be empty when the whole input
        // was, and then it adds no stray separator.
        const QString text = component.explanation.value_or(component.code);
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(QStringLiteral(" · "));
}

} // namespace

QList<BibleMorphologyComponent> components(const Morphology& morphology)
{
    switch (familyOf(morphology)) {
    case CodeFamily::hebrew: {
        const QList<Components> morphemes = decodeHebrewMorphemes(morphology.code);
        // A single morpheme keeps its plain labels; the numbering is added only when there are
        // several to tell apart.
        if (morphemes.size() == 1)
            return morphemes.first();
        Components joined;
        for (qsizetype i = 0; i < morphemes.size(); ++i) {
            // Taken by value, since the label is rewritten. For "HC/Ncmsa" the result is six rows,
            // the first labelled "Morfema 1 · Classe da palavra" and the other five starting with
            // "Morfema 2".
            for (BibleMorphologyComponent component : morphemes.at(i)) {
                component.label = QStringLiteral("Morfema %1 · %2").arg(i + 1).arg(component.label);
                joined.append(component);
            }
        }
        return joined;
    }
    case CodeFamily::greek:
        return greekComponents(morphology.code);
    case CodeFamily::other:
        break;
    }
    // A code of no known family is returned whole as one preserved component.
    return {preserved(morphology.code)};
}

// "HC/Ncmsa" gives "Conjunção + Substantivo · Comum · Masculino · Singular · Absoluto". Hebrew is
// decoded again per morpheme because the joined list from components() no longer shows where one
// morpheme ends, and the "+" goes there.
QString readableSummary(const Morphology& morphology)
{
    if (familyOf(morphology) != CodeFamily::hebrew)
        return summaryOf(components(morphology));
    QStringList morphemes;
    for (const Components& morpheme : decodeHebrewMorphemes(morphology.code)) {
        const QString text = summaryOf(morpheme);
        // A morpheme with nothing to show is skipped, so no "+" is left without text beside it.
        if (!text.isEmpty())
            morphemes.append(text);
    }
    return morphemes.join(QStringLiteral(" + "));
}

} // namespace BibleMorphologyDecoder
} // namespace BibleKit
