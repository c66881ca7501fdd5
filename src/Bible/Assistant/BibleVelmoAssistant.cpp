/*
 * Answers a question about a prepared study context in one of two ways: from an evidence pick made
 * through the on-device model, or from a rule-based pick over the same context. `analyze` tests
 * the preconditions in order, starts the run through the skill control and falls back to
 * `deterministicAnalysis` whenever no selection comes back. Both ways build their citations with
 * the same function, and evidence is addressed throughout by its 1-based position in the context.
 * The evidence list must therefore keep its order from the pick to the citations. No state is kept
 * between calls.
 */
#include "Bible/Assistant/BibleVelmoAssistant.h"

#include "Assistant/VelmoSkillControl.h"
#include "Bible/Assistant/BibleVelmoCitationResolver.h"
#include "Bible/Assistant/BibleVelmoEvidenceSelectionFormatter.h"
#include "Bible/Assistant/CoreAIBibleVelmo.h"
#include "Bible/Consent/BibleAccessAcceptanceStore.h"
#include "Bible/Presentation/BibleSourcePresentation.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "Model/Common/SearchFolding.h"
#include "Platform/Core/CountPhrase.h"
#include "Platform/Core/Result.h"
#include "Platform/LanguageModel/LanguageModel.h"

#include <QSet>

namespace BibleVelmoAssistant {

namespace {

// One line of a pick table: the evidence kind and how many pieces of it may be taken at most. The
// order of a table is its priority, because `picked` walks it from the top and cuts the end.
struct KindQuota {
    const char* kind;
    qsizetype quota;
};

constexpr KindQuota generalKinds[] = {
    {"translation-verse", 1},     {"aquifer-study-note", 1}, {"unfoldingword-translation-note", 1},
    {"cross-reference", 1},       {"original-token", 1},     {"macula-syntax", 1},
    {"cross-reference-verse", 1},
};
constexpr KindQuota originalLanguageKinds[] = {
    {"original-token", 1},
    {"lexicon-entry", 1},
    {"ubs-lexicon", 1},
    {"stepbible-tbesh", 1},
    {"macula-syntax", 1},
    {"translation-verse", 1},
    {"unfoldingword-translation-note", 1},
};
// The quotas add up to 8, more than the six pieces a selection may cover. When every quota is
// filled, the first four entries use all six places and the last two kinds drop out.
constexpr KindQuota comparisonKinds[] = {
    {"cross-reference", 2},    {"cross-reference-verse", 2}, {"translation-verse", 1},
    {"aquifer-study-note", 1}, {"original-token", 1},        {"lexicon-entry", 1},
};

bool containsAny(const QString& folded, std::initializer_list<const char*> pieces)
{
    for (const char* piece : pieces)
        if (folded.contains(QLatin1String(piece)))
            return true;
    return false;
}

// Collects evidence numbers kind by kind, so the result follows the table and not the context. If
// piece 1 is an `original-token` and piece 2 a `translation-verse`, the general table gives 2, 1.
// Within one kind the earliest pieces win, and a kind the context lacks is passed over without its
// quota going to another.
template <size_t N>
QList<int> picked(const BibleKit::BibleStudyContext& context, const KindQuota (&kinds)[N])
{
    QList<int> numbers;
    for (const KindQuota& entry : kinds) {
        qsizetype taken = 0;
        for (qsizetype i = 0; i < context.evidence.size() && taken < entry.quota; ++i) {
            if (context.evidence.at(i).kind != QLatin1String(entry.kind))
                continue;
            ++taken;
            // A table that named a kind twice would find the same pieces again on the second pass;
            // this test keeps each number single.
            if (!numbers.contains(int(i + 1)))
                numbers.append(int(i + 1));
        }
    }
    // The cut comes after all kinds are gathered, so it removes the lowest priorities. With all
    // seven general kinds present, `cross-reference-verse` is the one lost.
    return numbers.mid(0, BibleVelmoEvidenceSelectionFormatter::maximumCitedEvidence);
}

// The body used when no selection could be rendered: the passages covered and a count per group of
// evidence, without quoting any of it.
QString summary(const BibleKit::BibleStudyContext& context)
{
    static const QSet<QString> academicKinds{
        QStringLiteral("aquifer-study-note"), QStringLiteral("unfoldingword-translation-note"),
        QStringLiteral("macula-syntax"), QStringLiteral("ubs-lexicon"),
        QStringLiteral("stepbible-tbesh")};
    QSet<QString> labels;
    int translations = 0, originals = 0, lexical = 0, academic = 0, related = 0, notes = 0;
    for (const BibleKit::BibleStudyEvidence& evidence : context.evidence) {
        const QString& kind = evidence.kind;
        if (kind == QLatin1String("translation-verse")) {
            ++translations;
            // Only translation verses name passages, and the set keeps one label when several
            // translations hold the same verse.
            if (evidence.reference)
                labels.insert(evidence.reference->compactLabel());
        } else if (kind == QLatin1String("original-token")) {
            ++originals;
        } else if (kind == QLatin1String("lexicon-entry")) {
            ++lexical;
        } else if (academicKinds.contains(kind)) {
            ++academic;
        } else if (kind == QLatin1String("cross-reference")) {
            // `cross-reference-verse` is left out of every count: it is excluded from the
            // catch-all below, which takes any kind not named here.
            ++related;
        } else if (kind != QLatin1String("cross-reference-verse")) {
            ++notes;
        }
    }
    // A `QSet` has no defined iteration order; sorting makes the same context always give the same
    // sentence.
    QStringList sorted(labels.begin(), labels.end());
    std::sort(sorted.begin(), sorted.end());
    // Each count agrees with its words: "1 verbete lexical", "2 verbetes lexicais".
    const QStringList counts{CountPhrase::of(translations, QStringLiteral("texto de tradução"),
                                             QStringLiteral("textos de tradução")),
                             CountPhrase::of(originals, QStringLiteral("token do original"),
                                             QStringLiteral("tokens do original")),
                             CountPhrase::of(lexical, QStringLiteral("verbete lexical"),
                                             QStringLiteral("verbetes lexicais")),
                             CountPhrase::of(academic, QStringLiteral("recurso acadêmico"),
                                             QStringLiteral("recursos acadêmicos")),
                             CountPhrase::of(related, QStringLiteral("passagem relacionada"),
                                             QStringLiteral("passagens relacionadas")),
                             CountPhrase::of(notes, QStringLiteral("nota ou testemunho"),
                                             QStringLiteral("notas ou testemunhos"))};
    // The last count is split off so that it follows " e " while the others are joined by commas.
    return QStringLiteral("Contexto verificável preparado para ") +
           sorted.join(QStringLiteral(", ")) + QStringLiteral(". Foram recuperados ") +
           counts.mid(0, counts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") +
           counts.last() + QLatin1Char('.');
}

// The sources by the names the sources page gives them, not by their ids.
QStringList sourceNames(const QStringList& sourceIDs)
{
    const BibleKit::LicenseRegistry& registry = BibleKit::LicenseRegistry::reviewedFoundation();
    QStringList names;
    for (const QString& sourceID : sourceIDs) {
        // An id without a record in the registry stays as it is, so no source disappears from the
        // list.
        QString name = sourceID;
        for (const BibleKit::LicenseRecord& record : registry.reviewedRecords())
            if (record.sourceID == sourceID) {
                name = BibleSourcePresentation::friendlyName(record.datasetID)
                           .value_or(record.displayName);
                // The first record of a source decides its name, even if the source has further
                // datasets.
                break;
            }
        // Different ids can lead to the same name, so duplicates are tested on the name and not on
        // the id. The order of first appearance is kept.
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

// Chooses the table by word stems in the question, and the first match wins: a question with both
// "comparar" and "original" uses the comparison table. The stems are lower case and unaccented, so
// they rely on the folded text. A question matching none, an empty one included, uses the general
// table.
QList<int> deterministicEvidenceNumbers(const BibleKit::BibleStudyContext& context)
{
    const QString folded = SearchFolding::folded(context.question);
    if (containsAny(folded, {"passag", "compar", "relac", "paralel"}))
        return picked(context, comparisonKinds);
    if (containsAny(folded, {"original", "greg", "hebra", "lema", "morfolog"}))
        return picked(context, originalLanguageKinds);
    return picked(context, generalKinds);
}

QList<BibleVelmoCitation> citations(const BibleKit::BibleStudyContext& context,
                                    const QList<int>& numbers)
{
    const QList<int> valid =
        BibleVelmoCitationResolver::validNumbers(numbers, context.evidence.size());
    QList<BibleVelmoCitation> cited;
    // Walking the context instead of `numbers` puts the citations in evidence order and cites a
    // piece once even if its number is repeated: 5, 2, 5 gives 2 and then 5, if both are valid.
    for (qsizetype i = 0; i < context.evidence.size(); ++i) {
        if (!valid.contains(int(i + 1)))
            continue;
        const BibleKit::BibleStudyEvidence& evidence = context.evidence.at(i);
        cited.append({evidence.evidenceID, int(i + 1), evidence.kind, evidence.reference,
                      evidence.provenance.sourceID, evidence.provenance.sourceVersion});
    }
    return cited;
}

BibleVelmoAnalysis deterministicAnalysis(const BibleKit::BibleStudyContext& context,
                                         const QString& fallbackReason)
{
    // No value here means there is no cited body to show; the answer then becomes the summary and
    // carries no citations.
    const std::optional<BibleVelmoEvidenceSelection> selection =
        BibleVelmoEvidenceSelectionFormatter::render(deterministicEvidenceNumbers(context),
                                                     context);
    QStringList paragraphs;
    QList<BibleVelmoCitation> cited;
    if (selection) {
        paragraphs
            << QStringLiteral(
                   "Vamos olhar este trecho com atenção, sem correr além do que as evidências permitem.")
            << selection->text
            << QStringLiteral("Nota técnica: ") + fallbackReason +
                   QStringLiteral(
                       " Por isso, este resumo foi montado diretamente dos registros recuperados.");
        // Cites the numbers the rendered selection reports, not those requested, so the citations
        // match the text.
        cited = citations(context, selection->evidenceNumbers);
    } else {
        paragraphs
            << summary(context)
            << fallbackReason +
                   QStringLiteral(
                       " O Orv-Velmo preservou as evidências e não completou lacunas com uma resposta inventada.");
    }
    if (!context.limitations.isEmpty())
        paragraphs << QStringLiteral("Limites: ") + context.limitations.join(u' ');
    if (!context.sourceIDs.isEmpty())
        paragraphs << QStringLiteral("Fontes estruturadas: ") +
                          sourceNames(context.sourceIDs).join(QStringLiteral(", ")) + u'.';
    // The reason goes after the context's own limitations, where readers of the rule-based path
    // expect it. The `false` marks the evidence as not picked by the model.
    return {paragraphs.join(QStringLiteral("\n\n")), context.sourceIDs, false, cited,
            context.limitations + QStringList{fallbackReason}};
}

QFuture<BibleVelmoAnalysis> analyze(const BibleKit::BibleStudyContext& context,
                                    const Services& services)
{
    // Copies the context and returns a finished future, so callers handle an early exit and a real
    // run alike.
    const auto fallback = [context](const QString& reason) {
        return QtFuture::makeReadyFuture(deterministicAnalysis(context, reason));
    };
    // These tests run from consent to evidence, and the first that fails supplies the reason
    // shown. With the skill switched off and the evidence insufficient, the user reads about the
    // switch. None of these exits starts a run, so the skill's stored state stays as it was.
    if (!BibleAccessAcceptanceStore::isCurrent(services.defaults))
        return fallback(consentMissingReason);
    Assistant::VelmoSkillControl& control = services.skill.control;
    const Assistant::VelmoSkill skill = Assistant::VelmoSkill::bibleStudy;
    if (!control.isEnabled(skill))
        return fallback(control.state(skill).message());
    Platform::LanguageModel& model = services.skill.model;
    if (!model.isAvailable())
        return fallback(modelUnavailableReason);
    if (!context.isSufficient)
        return fallback(insufficientEvidenceReason);
    // The context is copied because the operation can outlast this call. The model is captured by
    // reference and must live until the run has ended.
    Assistant::VelmoSkillOperation<BibleVelmoEvidenceSelection> operation =
        [context, &model](Platform::CancellationToken token) {
            return CoreAIBibleVelmo::analyze(model, context, std::move(token));
        };
    Assistant::VelmoSkillControl* const gate = &control;
    // `std::nullopt` leaves the availability question to the control's own reader, which is asked
    // again when the run starts; the test above does not replace it.
    return control
        .run<BibleVelmoEvidenceSelection>(skill, std::nullopt, services.skill.timeLimit,
                                          std::move(operation))
        .then([context, gate](const std::optional<BibleVelmoEvidenceSelection>& selection) {
            // The run reports every failure, timeout or cancellation as an empty value, so the
            // reason is read from the skill's state at this moment, such as "Falha: tempo limite
            // excedido". The control must therefore still exist when the continuation runs.
            if (!selection)
                return deterministicAnalysis(context, gate->state(skill).message());
            // `true` marks a pick by the model. The limitations are passed on unchanged, as there
            // is no fallback reason to add.
            return BibleVelmoAnalysis{selection->text, context.sourceIDs, true,
                                      citations(context, selection->evidenceNumbers),
                                      context.limitations};
        });
}

} // namespace BibleVelmoAssistant
