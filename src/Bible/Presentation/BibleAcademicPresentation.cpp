/*
 * Works from each entry's kind string alone to decide how the study views show a verse's academic
 * entries. passageGroups leaves out the word-level kinds, drops repeats, collects one group per
 * remaining kind and sorts the groups, taking their titles, summaries and levels from the
 * functions below it. maculaEntry fetches the syntax record that the grouping leaves out.
 * readableContent is separate from the grouping: it cuts the stored labels off a note's text.
 * Nothing changes between calls, so they can come in any order.
 */
#include "Bible/Presentation/BibleAcademicPresentation.h"

#include <algorithm>

namespace BibleAcademicPresentation {

namespace {

// Kinds are compared exactly, case included; one that matches none of these gets the generic
// title, summary and last rank.
const QString studyNoteKind = QStringLiteral("aquifer-study-note");
const QString translationNoteKind = QStringLiteral("unfoldingword-translation-note");
const QString syntaxKind = QStringLiteral("macula-syntax");
const QString supportSummary = QStringLiteral("Material de apoio vinculado a este versículo.");

// Lower ranks are shown first. level() reads the same numbers, so changing a rank here can also
// change a kind's content level.
int rank(const QString& kind)
{
    if (kind == studyNoteKind)
        return 0;
    if (kind == translationNoteKind)
        return 1;
    return 2;
}

} // namespace

const QSet<QString>& wordLevelKinds()
{
    static const QSet<QString> kinds{QStringLiteral("ubs-lexicon"),
                                     QStringLiteral("stepbible-tbesh"), syntaxKind};
    return kinds;
}

std::optional<BibleKit::BibleAcademicEntry>
maculaEntry(const QList<BibleKit::BibleAcademicEntry>& entries)
{
    // The first syntax entry wins; later ones are ignored.
    for (const BibleKit::BibleAcademicEntry& entry : entries)
        if (entry.kind == syntaxKind)
            return entry;
    return std::nullopt;
}

QList<BibleKit::BibleAcademicEntry> deduplicated(const QList<BibleKit::BibleAcademicEntry>& entries)
{
    QSet<QString> seen;
    QList<BibleKit::BibleAcademicEntry> kept;
    for (const BibleKit::BibleAcademicEntry& entry : entries) {
        // The U+001F separator keeps the field boundaries in the key: without it, title "ab" with
        // content "c" would equal title "a" with content "bc". Fields outside the key don't count,
        // so entries that differ only in language code are repeats and the first one stays.
        const QString key = entry.kind + QChar(0x1F) + entry.title + QChar(0x1F) + entry.content;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(entry);
    }
    return kept;
}

QList<BibleAcademicGroup> passageGroups(const QList<BibleKit::BibleAcademicEntry>& entries)
{
    QList<BibleKit::BibleAcademicEntry> passage;
    for (const BibleKit::BibleAcademicEntry& entry : entries)
        if (!wordLevelKinds().contains(entry.kind))
            passage.append(entry);
    QList<BibleAcademicGroup> groups;
    for (const BibleKit::BibleAcademicEntry& entry : deduplicated(passage)) {
        auto group =
            std::find_if(groups.begin(), groups.end(),
                         [&entry](const BibleAcademicGroup& g) { return g.kind == entry.kind; });
        if (group == groups.end()) {
            // isEnglish starts true because the step below can only turn it off: one entry in
            // another language settles it for the whole group.
            groups.append({entry.kind,
                           groupTitle(entry.kind),
                           groupSummary(entry.kind),
                           level(entry.kind),
                           true,
                           {}});
            // append may move the list's storage, so the iterator is taken again rather than
            // reused.
            group = groups.end() - 1;
        }
        group->entries.append(entry);
        group->isEnglish =
            group->isEnglish && entry.languageCode.toLower().startsWith(QLatin1String("en"));
    }
    std::sort(groups.begin(), groups.end(),
              [](const BibleAcademicGroup& left, const BibleAcademicGroup& right) {
                  // Each kind has one group, so the kind breaks every tie in rank and the order is
                  // the same on each run. Entries inside a group keep their input order.
                  if (rank(left.kind) != rank(right.kind))
                      return rank(left.kind) < rank(right.kind);
                  return left.kind < right.kind;
              });
    return groups;
}

QString groupTitle(const QString& kind)
{
    if (kind == studyNoteKind)
        return QStringLiteral("Notas de estudo");
    if (kind == translationNoteKind)
        return QStringLiteral("Notas de tradução");
    if (kind == syntaxKind)
        return QStringLiteral("Estrutura da frase");
    if (kind == QLatin1String("ubs-lexicon") || kind == QLatin1String("stepbible-tbesh"))
        return QStringLiteral("Dicionário");
    return QStringLiteral("Outras notas");
}

QString groupSummary(const QString& kind)
{
    if (kind == studyNoteKind)
        return QStringLiteral(
            "Comentários de estudiosos sobre o contexto e o sentido do trecho (Tyndale House, adaptado para o português).");
    if (kind == translationNoteKind)
        return QStringLiteral(
            "Explicam por que uma expressão pode ser traduzida de certa forma. Escritas em inglês para tradutores.");
    return supportSummary;
}

BibleStudyContentLevel level(const QString& kind)
{
    // Ranks 0 and 1, the two kinds of notes, are interpretation; everything else counts as
    // analysis.
    return rank(kind) < 2 ? BibleStudyContentLevel::interpretation
                          : BibleStudyContentLevel::analysis;
}

QString readableContent(const BibleKit::BibleAcademicEntry& entry)
{
    return readableContent(entry.content);
}

QString readableContent(const QString& content)
{
    static const QString supportLabel = QStringLiteral("Recurso de apoio declarado:");
    static const QString observedLabel = QStringLiteral("Trecho observado:");
    QString readable = content;
    // The support label is looked for anywhere, and text before it is dropped. "Recurso de apoio
    // declarado: abc Boa nota." leaves "abc Boa nota.", whose first space is at 3, so "Boa nota."
    // remains. A code with nothing after it gives an empty string.
    if (const qsizetype at = content.indexOf(supportLabel); at >= 0) {
        // The declared resource's code goes; the sentence after it stays.
        QString rest = content.mid(at + supportLabel.size());
        // The first space must be the one after the code; a leading space left here would put the
        // code itself in the result.
        while (rest.startsWith(u' '))
            rest.remove(0, 1);
        while (rest.endsWith(u' '))
            rest.chop(1);
        const qsizetype space = rest.indexOf(u' ');
        readable = space < 0 ? QString() : rest.mid(space + 1);
    } else if (content.startsWith(observedLabel)) {
        // The observed label must open the text, and everything up to the first ". " goes with it.
        // Without such a stop the content stays whole, label included.
        if (const qsizetype stop = content.indexOf(QStringLiteral(". ")); stop >= 0)
            readable = content.mid(stop + 2);
    }
    return readable.trimmed();
}

} // namespace BibleAcademicPresentation
