/*
 * Selects the evidence that accompanies a question, within a piece limit and a character limit.
 * The builder drops repeated evidence ids, has the rest put in priority order, then takes pieces
 * greedily from the front and records what was left out. The ordering works on pointers into the
 * deduplicated list, which must stay alive and unmodified until the chosen pieces are copied.
 * Order therefore decides what survives a tight limit.
 */
#include "BibleKit/Study/BibleStudyContextBuilder.h"

#include "BibleKit/Domain/BibleCanon.h"
#include "GraphemeText.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>

namespace BibleKit {
namespace {

const QString translationVerseKind = QStringLiteral("translation-verse");
const QString originalTokenKind = QStringLiteral("original-token");
const QString lexiconEntryKind = QStringLiteral("lexicon-entry");

bool isCrossReferenceGroup(const QString& kind)
{
    return kind == u"cross-reference" || kind == u"cross-reference-verse";
}

// Catches every kind not named above, so each piece falls into exactly one of five classes and an
// unfamiliar kind is still placed.
bool isOtherKind(const QString& kind)
{
    return kind != translationVerseKind && kind != originalTokenKind && kind != lexiconEntryKind &&
           !isCrossReferenceGroup(kind);
}

qint64 contextCanonPosition(const QString& bookID)
{
    const std::optional<BibleBook> book = BibleCanon::book(bookID);
    return book ? book->canonOrder : std::numeric_limits<qint64>::max();
}

// True when lhs comes first, false when rhs does, nothing for equal references.
std::optional<bool> compareReferences(const std::optional<BibleReference>& lhs,
                                      const std::optional<BibleReference>& rhs)
{
    if (lhs == rhs)
        return std::nullopt;
    if (!lhs)
        return true;
    if (!rhs)
        return false;
    const qint64 left = contextCanonPosition(lhs->bookID);
    const qint64 right = contextCanonPosition(rhs->bookID);
    if (left != right)
        return left < right;
    // Unknown books all share the last position; comparing their ids keeps the verses of two such
    // books from interleaving.
    if (lhs->bookID != rhs->bookID)
        return lhs->bookID < rhs->bookID;
    if (lhs->chapter != rhs->chapter)
        return lhs->chapter < rhs->chapter;
    if (lhs->verse != rhs->verse)
        return lhs->verse < rhs->verse;
    const QString leftSubverse = lhs->subverse.value_or(QString());
    const QString rightSubverse = rhs->subverse.value_or(QString());
    return leftSubverse != rightSubverse && leftSubverse < rightSubverse;
}

using Pieces = QList<const BibleStudyEvidence*>;

Pieces piecesWhere(const Pieces& pieces, const std::function<bool(const QString&)>& kindMatches)
{
    Pieces kept;
    for (const BibleStudyEvidence* piece : pieces) {
        if (kindMatches(piece->kind))
            kept.append(piece);
    }
    return kept;
}

// The pieces are the distinct ones in the caller's order, so "in input order" is list order.
Pieces balancedOrder(const QList<BibleStudyEvidence>& distinct)
{
    // The hash has no dependable order, so the anchors are listed separately, once each, in order
    // of first appearance.
    QList<BibleReference> anchors;
    QHash<BibleReference, Pieces> groups;
    Pieces unanchored;
    for (const BibleStudyEvidence& piece : distinct) {
        if (!piece.anchorReference) {
            // Stores the address of the list element, not a copy; iterating by const reference is
            // what makes that address outlast the loop.
            unanchored.append(&piece);
            continue;
        }
        if (!groups.contains(*piece.anchorReference))
            anchors.append(*piece.anchorReference);
        groups[*piece.anchorReference].append(&piece);
    }
    std::stable_sort(anchors.begin(), anchors.end(),
                     [](const BibleReference& lhs, const BibleReference& rhs) {
                         // Equal references must compare as false, because the sort needs a strict
                         // ordering.
                         return compareReferences(lhs, rhs).value_or(false);
                     });

    Pieces result;
    const auto appendKind = [&result](const QString& kind, const Pieces& from) {
        result.append(piecesWhere(from, [&kind](const QString& k) { return k == kind; }));
    };
    // These two split a list without gap or overlap; a list shorter than two gives everything to
    // the first and nothing to the second.
    const auto firstTwo = [](const Pieces& pieces) { return pieces.mid(0, 2); };
    const auto beyondTwo = [](const Pieces& pieces) { return pieces.mid(2); };

    // Verse texts lead for every anchor, followed by those without an anchor, so they are the last
    // to be lost to the limits.
    for (const BibleReference& anchor : anchors)
        appendKind(translationVerseKind, groups.value(anchor));
    appendKind(translationVerseKind, unanchored);

    // Each anchor gets two pieces of other kinds before any gets a third; the surplus waits here
    // until after the word material.
    Pieces deferred;
    for (const BibleReference& anchor : anchors) {
        const Pieces others = piecesWhere(groups.value(anchor), isOtherKind);
        result.append(firstTwo(others));
        deferred.append(beyondTwo(others));
    }
    for (const BibleReference& anchor : anchors)
        result.append(firstTwo(piecesWhere(groups.value(anchor), isCrossReferenceGroup)));

    // Tokens and lexicon entries are dealt out in rounds, one of each per anchor. If A has three
    // tokens and one entry, and B one token and two entries, the order is A token, A entry, B
    // token, B entry, then A token, B entry, then A token. A verse with many words thus cannot
    // crowd out the others.
    QList<std::pair<Pieces, Pieces>> words;
    qsizetype passes = 0;
    for (const BibleReference& anchor : anchors) {
        const Pieces group = groups.value(anchor);
        const auto isToken = [](const QString& k) { return k == originalTokenKind; };
        const auto isLexicon = [](const QString& k) { return k == lexiconEntryKind; };
        words.append({piecesWhere(group, isToken), piecesWhere(group, isLexicon)});
        // The longest list of any anchor sets the number of rounds; shorter ones drop out through
        // the size checks below.
        passes = std::max({passes, words.last().first.size(), words.last().second.size()});
    }
    for (qsizetype k = 0; k < passes; ++k) {
        for (const auto& [tokens, entries] : words) {
            if (k < tokens.size())
                result.append(tokens.at(k));
            if (k < entries.size())
                result.append(entries.at(k));
        }
    }
    appendKind(originalTokenKind, unanchored);
    appendKind(lexiconEntryKind, unanchored);

    // What remains goes last: surplus other kinds, those without an anchor, then surplus and
    // unanchored cross-references. By now each input piece has been placed exactly once, which the
    // omitted count in build relies on.
    result.append(deferred);
    result.append(piecesWhere(unanchored, isOtherKind));
    for (const BibleReference& anchor : anchors)
        result.append(beyondTwo(piecesWhere(groups.value(anchor), isCrossReferenceGroup)));
    result.append(piecesWhere(unanchored, isCrossReferenceGroup));
    return result;
}

} // namespace

BibleStudyContextBuilder::BibleStudyContextBuilder(qint64 maximumEvidenceCount,
                                                   qint64 maximumCharacterCount)
    : m_maximumEvidenceCount(std::max<qint64>(1, maximumEvidenceCount)),
      m_maximumCharacterCount(std::max<qint64>(256, maximumCharacterCount))
{
}

BibleStudyContext BibleStudyContextBuilder::build(const QString& question,
                                                  const QList<BibleStudyEvidence>& evidence) const
{
    QList<BibleStudyEvidence> distinct;
    QSet<QString> seen;
    for (const BibleStudyEvidence& piece : evidence) {
        // The first piece with a given id wins; later ones are dropped and do not count as
        // omitted.
        if (!seen.contains(piece.evidenceID)) {
            seen.insert(piece.evidenceID);
            distinct.append(piece);
        }
    }
    const Pieces ordered = balancedOrder(distinct);

    BibleStudyContext context;
    qint64 characters = 0;
    QSet<QString> sourceIDs;
    QSet<QString> sourceVersions;
    for (const BibleStudyEvidence* piece : ordered) {
        if (context.evidence.size() >= m_maximumEvidenceCount)
            break;
        const qint64 length = GraphemeText::count(piece->content);
        // A piece that does not fit is skipped, not a reason to stop, as a shorter one may still
        // fit. With a limit of 256 and lengths 200, 100 and 50, the first and third are taken, for
        // 250 in all.
        if (characters + length > m_maximumCharacterCount)
            continue;
        characters += length;
        context.evidence.append(*piece);
        sourceIDs.insert(piece->provenance.sourceID);
        sourceVersions.insert(piece->provenance.sourceVersion);
    }
    context.omittedEvidenceCount = ordered.size() - context.evidence.size();
    // When pieces exist but none fits, both this note and the omission note below are added.
    if (context.evidence.isEmpty())
        context.limitations.append(QStringLiteral("Nenhuma evidência estruturada foi recuperada."));
    if (context.omittedEvidenceCount > 0)
        context.limitations.append(
            QString::number(context.omittedEvidenceCount) +
            QStringLiteral(" evidência(s) ficaram fora do limite de contexto."));
    if (sourceVersions.size() > 1)
        context.limitations.append(QStringLiteral(
            "O contexto combina versões identificadas separadamente; não trate divergências como alinhamento automático."));
    context.sourceIDs = QStringList(sourceIDs.cbegin(), sourceIDs.cend());
    // Set iteration order is unspecified, so sorting makes the result repeatable.
    std::sort(context.sourceIDs.begin(), context.sourceIDs.end());
    context.question = question.trimmed();
    context.isSufficient = !context.evidence.isEmpty();
    return context;
}

} // namespace BibleKit
