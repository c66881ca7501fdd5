/*
 * Builds the cited body from evidence numbers and the context they index. One table of kinds
 * supplies both the label and the length limit, so excerpt() and evidenceLabel() cannot disagree
 * about a kind. render() merges the leading translation verses with the picked numbers, turns each
 * into a line through those two methods, and closes with a question from BibleVelmoReflection.
 * Numbers are one-based throughout, as in the "[En]" markers, while the evidence list is
 * zero-based.
 */
#include "Bible/Assistant/BibleVelmoEvidenceSelectionFormatter.h"

#include "Assistant/CharacterCount.h"
#include "Bible/Assistant/BibleVelmoCitationResolver.h"
#include "Bible/Assistant/BibleVelmoReflection.h"
#include "Bible/Presentation/BibleAcademicPresentation.h"

#include <QRegularExpression>

namespace BibleVelmoEvidenceSelectionFormatter {

namespace {

// The limit counts characters as Assistant::characterCount does, not bytes. The label is UTF-8 and
// has to be decoded as such; the kind is plain ASCII and is compared as Latin-1.
struct KindPresentation {
    const char* kind;
    const char* label;
    qsizetype excerptLimit;
};

constexpr KindPresentation presentations[] = {
    {"translation-verse", "Texto da tradução", 800},
    {"aquifer-study-note", "Nota de estudo em português da Aquifer", 700},
    {"unfoldingword-translation-note", "Nota de tradução da unfoldingWord", 700},
    {"cross-reference", "Relação entre passagens", 600},
    {"original-token", "Dado do original", 450},
    {"macula-syntax", "Estrutura sintática da MACULA", 450},
    {"cross-reference-verse", "Texto de passagem relacionada", 600},
    {"lexicon-entry", "Definição lexical da fonte", 500},
    {"ubs-lexicon", "Léxico da UBS", 500},
    {"stepbible-tbesh", "Léxico hebraico da STEPBible", 500},
};
// Used for a kind the table does not list, so a new kind still gets a label and a limit.
constexpr KindPresentation otherKind{"", "Nota ou testemunho recuperado", 600};

const KindPresentation& presentation(const QString& kind)
{
    for (const KindPresentation& known : presentations)
        if (kind == QLatin1String(known.kind))
            return known;
    return otherKind;
}

// Strips plain spaces at both ends. A cut may fall just after a word, and the space left there
// would separate the word from the ellipsis.
QString trimmedSpaces(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace

QString excerpt(const BibleKit::BibleStudyEvidence& evidence)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    // A note's declared resource code and its marker stay out of what a person reads.
    QString text = BibleAcademicPresentation::readableContent(evidence.content)
                       .split(whiteSpace, Qt::SkipEmptyParts)
                       .join(u' ');
    text.replace(u'[', QChar(0xFF3B)).replace(u']', QChar(0xFF3D));
    text = text.trimmed();
    // The limit is applied after the white space is collapsed, so runs of blanks do not use it up.
    const qsizetype limit = presentation(evidence.kind).excerptLimit;
    if (Assistant::characterCount(text) <= limit)
        return text;
    // The ellipsis comes on top of the limit: a long "original-token" text gives at most 450
    // characters and the ellipsis.
    return trimmedSpaces(Assistant::leadingCharacters(text, limit)) + QChar(0x2026);
}

QString evidenceLabel(const QString& kind)
{
    return QString::fromUtf8(presentation(kind).label);
}

std::optional<BibleVelmoEvidenceSelection> render(const QList<int>& selectedNumbers,
                                                  const BibleKit::BibleStudyContext& context)
{
    const qsizetype count = context.evidence.size();
    // One-based numbers of the first two translation verses, taken even when the pick leaves them
    // out, so the answer starts from the text itself.
    QList<int> leading;
    for (qsizetype i = 0; i < count && leading.size() < 2; ++i)
        if (context.evidence.at(i).kind == QLatin1String("translation-verse"))
            leading.append(int(i + 1));
    // The outer call removes picks that repeat a leading verse. With verses at 1 and 4 and a pick
    // of 4, 7, 2, the result is 1, 4, 7, 2. The cut to six comes last, so the verses hold their
    // places and the final picks are the ones dropped.
    const QList<int> kept =
        BibleVelmoCitationResolver::validNumbers(
            leading + BibleVelmoCitationResolver::validNumbers(selectedNumbers, count), count)
            .mid(0, maximumCitedEvidence);
    QStringList lines;
    for (const int number : kept) {
        const BibleKit::BibleStudyEvidence& evidence = context.evidence.at(number - 1);
        const QString text = excerpt(evidence);
        if (text.isEmpty())
            continue;
        // Joined, not formatted: an excerpt may hold "%1".
        lines.append(QStringLiteral("• ") + evidenceLabel(evidence.kind) + QStringLiteral(": ") +
                     text + QStringLiteral(" [E") + QString::number(number) + u']');
    }
    if (lines.isEmpty())
        return std::nullopt;
    const QStringList paragraphs{
        QStringLiteral(
            "Comecemos pelo próprio texto e deixemos cada apoio ocupar o seu lugar. Estas são as evidências locais mais úteis para a pergunta:"),
        lines.join(u'\n'),
        QStringLiteral("Para meditar e aprofundar: ") +
            BibleVelmoReflection::question(context.question),
    };
    return BibleVelmoEvidenceSelection{paragraphs.join(QStringLiteral("\n\n")), kept};
}

} // namespace BibleVelmoEvidenceSelectionFormatter
