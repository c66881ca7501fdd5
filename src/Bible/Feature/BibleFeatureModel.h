// The whole observable state of the Bible module and its operations: the first load, the
// reading position and its chapter with the original words of every verse, the verse and word
// selection, the evidence of the focused verse, the word study and the assistant conversation,
// with the busy flag and error text of each. It reaches the corpus only through the engine the
// runtime built, reading off the main thread through the read scheduler; every asynchronous
// operation draws a fresh request id before it waits and applies what comes back only while
// that id is unchanged, so a result overtaken by a newer request is dropped. Each part of the
// published state has its own signal, raised once for each part a call changed (a call that
// calls others raises each at its end). Main thread only; no widgets.
#pragma once

#include "Bible/Assistant/BibleVelmoAssistant.h"
#include "Bible/Feature/BibleFeaturePhase.h"
#include "Bible/Feature/BibleRuntime.h"
#include "Bible/Feature/BibleShippedCatalogue.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Async/CancellationSource.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QUuid>

#include <map>
#include <optional>
#include <span>

namespace Platform {
class Clock;
class HttpTransport;
} // namespace Platform

class BibleFeatureModel : public QObject {
    Q_OBJECT
public:
    using Engine = BibleRuntime::Engine;
    using Reference = BibleKit::BibleReference;
    using Tokens = QList<BibleKit::OriginalToken>;
    using GlossLoader =
        std::function<QFuture<BibleKit::BibleResult<QHash<QString, BibleKit::BibleTokenGlosses>>>(
            const Tokens&)>;
    using LifecycleCheck = std::function<bool(const LocalAccountLifecycle::Snapshot&)>;
    // Cancelled when the conversation is cleared or the workspace reset.
    using FeedbackCapture =
        std::function<QFuture<void>(const QString& userMessage, const QString& assistantMessage,
                                    Platform::CancellationToken token)>;

    // What the model runs on: the runtime and the read scheduler, the shipped catalogue, the
    // assistant's model, switchboard and defaults, the clock that stamps the conversation,
    // and whether the process runs isolated (previews, tests, automation).
    struct Services {
        BibleRuntime& runtime;
        BibleReadScheduler& reads;
        BibleShippedCatalogue catalogue;
        BibleVelmoAssistant::Services assistant;
        const Platform::Clock& clock;
        bool isRunningForAutomation = false;
        // What fetches the optional translations; none: they cannot be installed.
        Platform::HttpTransport* transport = nullptr;
        // The room the translations folder's volume offers before a download; none: the
        // volume's own free space.
        BibleKit::BibleOptionalTranslationInstaller::CapacityReader capacity;
    };

    // The optional translations' download server, read from the defaults at each install.
    static inline const QString downloadHostKey = QStringLiteral("bible.downloadHost");

    // Stores only; reads nothing. Absent hooks take their defaults: the engine's glosses and the
    // local-account lifecycle; without a feedback capture no idea is kept for review.
    explicit BibleFeatureModel(Services services, GlossLoader originalWordGlossLoader = {},
                               LifecycleCheck isGlossLifecycleCurrent = {},
                               FeedbackCapture feedbackCapture = {}, QObject* parent = nullptr);
    ~BibleFeatureModel() override;

    // Published state.
    const BibleFeaturePhase& phase() const { return m_phase; }
    // The workspace's retry shows the loading screen before it loads again.
    void setPhase(const BibleFeaturePhase& phase);
    const QList<BibleKit::BibleTranslation>& translations() const { return m_translations; }
    const QList<BibleKit::BibleOptionalTranslationPack>& optionalTranslationPacks() const
    {
        return m_optionalTranslationPacks;
    }
    const QList<BibleKit::BibleBook>& books() const { return m_books; }
    const std::optional<BibleKit::BibleChapter>& chapter() const { return m_chapter; }
    const Tokens& originalTokens() const { return m_originalTokens; }
    const QHash<Reference, Tokens>& chapterOriginalTokens() const
    {
        return m_chapterOriginalTokens;
    }
    // The Hebrew of the chapter's psalm title, which the translations print above verse 1; empty
    // for a chapter without one.
    const Tokens& chapterTitleOriginalTokens() const { return m_chapterTitleOriginalTokens; }
    const QHash<QString, BibleKit::BibleTokenGlosses>& originalWordGlosses() const
    {
        return m_originalWordGlosses;
    }
    bool isOriginalWordGlossLoading() const { return m_isOriginalWordGlossLoading; }
    bool originalWordGlossFailed() const { return m_originalWordGlossFailed; }
    const QUuid& originalWordGlossRefreshID() const { return m_originalWordGlossRefreshID; }
    const QList<BibleKit::TextualWitness>& witnesses() const { return m_witnesses; }
    const QList<BibleKit::BibleCrossReference>& crossReferences() const
    {
        return m_crossReferences;
    }
    const QList<BibleKit::BibleVerse>& comparedVerses() const { return m_comparedVerses; }
    const std::optional<BibleKit::BibleWordStudy>& wordStudy() const { return m_wordStudy; }
    const QList<BibleKit::BibleAcademicEntry>& academicEntries() const { return m_academicEntries; }
    const QList<BibleKit::BibleAcademicEntry>& academicLexicalEntries() const
    {
        return m_academicLexicalEntries;
    }
    const QList<BibleKit::BibleSourceInfo>& sources() const { return m_sources; }
    const QList<BibleKit::BibleSearchResult>& searchResults() const { return m_searchResults; }
    const std::optional<BibleVelmoAnalysis>& velmoAnalysis() const { return m_velmoAnalysis; }
    const QList<BibleVelmoTurn>& velmoConversation() const { return m_velmoConversation; }
    // Whether the assistant's local language model reports itself ready, read each time.
    bool isLanguageModelAvailable() const;
    // The Bible assistant skill's generation, renewed by each switch on or off.
    QUuid bibleStudySkillEpoch() const;
    const QString& thirdPartyNotices() const { return m_thirdPartyNotices; }
    qint64 bundledDatabaseSizeBytes() const { return m_bundledDatabaseSizeBytes; }
    const QString& selectedTranslationID() const { return m_selectedTranslationID; }
    const QString& selectedBookID() const { return m_selectedBookID; }
    qint64 selectedChapter() const { return m_selectedChapter; }
    const std::optional<Reference>& selectedReference() const { return m_selectedReference; }
    const std::optional<Reference>& readerNavigationReference() const
    {
        return m_readerNavigationReference;
    }
    const QList<Reference>& selectedReferences() const { return m_selectedReferences; }
    const std::optional<QString>& selectedTokenID() const { return m_selectedTokenID; }
    const QString& question() const { return m_question; }
    void setQuestion(const QString& question);
    bool isChapterLoading() const { return m_isChapterLoading; }
    bool isEvidenceLoading() const { return m_isEvidenceLoading; }
    bool isWordStudyLoading() const { return m_isWordStudyLoading; }
    bool isAskingVelmo() const { return m_isAskingVelmo; }
    bool isSearching() const { return m_isSearching; }
    bool isAnalyzingSelection() const { return m_isAnalyzingSelection; }
    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    const std::optional<QString>& operationError() const { return m_operationError; }
    // The workspace's toast clears the error once shown.
    void setOperationError(const std::optional<QString>& error);
    const Engine& engine() const { return m_engine; }
    // Whether the study packs are open: until then a chapter reads from the main corpus alone
    // and the reads of the study sidebar wait for them.
    bool isStudyReady() const { return m_isStudyReady; }
    // Why the study packs did not open; reading goes on without them, and their reads answer
    // with this.
    const std::optional<BibleKit::BibleError>& studyError() const { return m_studyError; }
    // The study packs asked for again after they failed to open (the data put back).
    void retryStudy();

    // Derived on every read.
    std::optional<BibleKit::BibleBook> selectedBook() const;
    std::optional<BibleKit::BibleTranslation> selectedTranslation() const;
    std::optional<BibleKit::BibleVerse> selectedVerse() const;
    std::optional<BibleKit::OriginalToken> selectedToken() const;
    Tokens selectedOriginalTokens() const;

    // The first load: engine, translations, sources, notices, books, position, first chapter.
    QFuture<void> load();

    // Whether the Bible's page is on screen. Hidden, the model drops the chapters read ahead and
    // the engine's stores take their memory maps down, so that the closed page keeps only what
    // it shows again; shown again, the chapters either side are read ahead once more. A model
    // never told is shown.
    void setShown(bool isShown);

    // Reading and navigation.
    QFuture<void> loadChapter(std::optional<Reference> preferredReference,
                              bool preservingStudySelection);
    QFuture<void> chooseTranslation(const QString& translationID);
    QFuture<void> chooseBook(const QString& bookID);
    QFuture<void> chooseChapter(qint64 chapter);
    QFuture<void> stepChapter(qint64 offset);
    // Present while an optional translation is installed or removed, with the engine's rebuild.
    const std::optional<QString>& optionalTranslationOperationID() const
    {
        return m_optionalTranslationOperationID;
    }
    // One at a time: another request while one runs is ignored. An install makes the pack the
    // reading translation; a removal reads the default one again.
    QFuture<void> installOptionalTranslation(const QString& packID);
    QFuture<void> removeOptionalTranslation(const QString& packID);
    void invalidateSelectionAnalysis();

    // Selection and evidence.
    QFuture<void> selectReference(const Reference& reference);
    QFuture<void> selectWorkspaceReference(const Reference& reference);
    QFuture<void> restoreReaderSelectionContext();
    QFuture<void> toggleReference(const Reference& reference);
    QFuture<void> navigatePreservingStudySelection(const Reference& reference);
    void clearEvidence();
    // No verse selected: the study sidebar's clear button.
    void clearSelection();
    void resetEphemeralWorkspaceState();

    // Words.
    Tokens originals(const Reference& reference) const;
    BibleKit::BibleTokenGlosses glosses(const BibleKit::OriginalToken& token) const;
    // The line under a word: its glosses joined by "; ", or what stands for none (loading,
    // failed, or none in the source).
    QString glossText(const QList<BibleKit::BibleLexicalGloss>& glosses) const;
    // Each word looked up once; a load overtaken, invalidated or outlived by a local-account
    // reset changes nothing.
    QFuture<void> loadOriginalWordGlosses(const Tokens& tokens);
    void invalidateOriginalWordGlosses();
    QFuture<void> selectToken(const QString& tokenID);

    // The selected verses analysed together; the verse search (at least 2 characters, at most
    // 80 results) and the jump to a result.
    QFuture<void> analyzeSelection();
    QFuture<void> search();
    QFuture<void> navigate(const BibleKit::BibleSearchResult& result);

    // The assistant and the readings of given verses.
    QFuture<void> askVelmo(const QList<Reference>& references);
    void clearVelmoConversation();
    // A question about given verses (a word's occurrences), answered without touching the
    // conversation; fails when the engine is missing or the answer became stale.
    QFuture<BibleKit::BibleResult<BibleVelmoAnalysis>>
    analyzeOccurrenceContext(const QString& question, const QList<Reference>& references);
    // Read in the reading translation, in every installed translation, and as original words
    // keyed by stable id; no engine gives an empty answer.
    QFuture<BibleKit::BibleResult<QList<BibleKit::BibleVerse>>>
    translatedVerses(const QList<Reference>& references);
    QFuture<BibleKit::BibleResult<QList<BibleKit::BibleVerse>>>
    comparison(const QList<Reference>& references);
    QFuture<BibleKit::BibleResult<QHash<QString, Tokens>>>
    originalTokens(const QList<Reference>& references);

    // The parts of the published state, each with its signal below.
    enum class Change : quint16 {
        phase = 1 << 0,
        translations = 1 << 1,
        chapter = 1 << 2,
        selection = 1 << 3,
        evidence = 1 << 4,
        wordStudy = 1 << 5,
        glosses = 1 << 6,
        velmo = 1 << 7,
        search = 1 << 8,
        operationError = 1 << 9,
    };
    Q_DECLARE_FLAGS(Changes, Change)
    // Each part with the signal that says it changed.
    using ChangeSignal = void (BibleFeatureModel::*)();
    static std::span<const std::pair<Change, ChangeSignal>> changeSignals();

signals:
    // The phase, the engine and what the first load read: sources, notices, the corpus size.
    void phaseChanged();
    // The translations, the optional packs and their running operation, the reading
    // translation and its books.
    void translationsChanged();
    // The reading position, its chapter with the original words, and whether it loads.
    void chapterChanged();
    // The selected verses, the focused one and the reader's navigation target.
    void selectionChanged();
    // The focused verse's original words, witnesses, comparison, cross-references and
    // academic entries, and whether they load.
    void evidenceChanged();
    // The chosen word, its study and lexical entries, and whether they load.
    void wordStudyChanged();
    // The glosses under the shown original words.
    void glossesChanged();
    // The question, the selection's analysis and the conversation, and whether they run.
    void velmoChanged();
    // The search text, its results and whether it runs.
    void searchChanged();
    void operationErrorChanged();

private:
    // Holds back the signals until the outermost batch ends, then raises each changed part once.
    class ChangeBatch {
    public:
        explicit ChangeBatch(BibleFeatureModel& model);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        BibleFeatureModel& m_model;
    };

    void notify(Changes changes);
    void emitPending();
    void resetOperationError();

    struct ChapterRead {
        std::optional<BibleKit::BibleError> error;
        std::optional<BibleKit::BibleChapter> chapter;
        QHash<Reference, Tokens> tokens;
        Tokens titleTokens;
    };
    struct EvidenceRead;
    struct WordStudyRead;

    QFuture<void> loadEvidence(const Reference& reference);
    QFuture<void> loadWordStudy(const QString& tokenID);
    void clearLoadedEvidence();
    void cancelFeedbackCaptureTasks();
    void scheduleFeedbackCapture(const QString& question, const QString& answer);
    bool isInCurrentChapter(const Reference& reference) const;
    static std::function<ChapterRead(const BibleKit::BibleEngine&)>
    chapterRead(const QString& bookID, qint64 chapter, const QString& translationID);
    // The chapter `offset` away from the selected one, into the next or previous book at either
    // end; none past the last or before the first.
    std::optional<std::pair<QString, qint64>> neighbour(qint64 offset) const;
    void readNeighbours(std::optional<std::pair<QString, ChapterRead>> left);
    void fail(const BibleKit::BibleError& error);
    QFuture<void> applyChapter(const QUuid& request, const QString& bookID, qint64 chapter,
                               const QString& translationID, std::optional<Reference> preferred,
                               bool preserving, ChapterRead read);
    template <class T> QFuture<T> read(std::function<T(const BibleKit::BibleEngine&)> query);
    // A read that needs the study packs: at once when they are open, else once they are; when
    // they fail to open, the answer is a read failed with their error (`T` is made of it).
    template <class T> QFuture<T> readStudy(std::function<T(const BibleKit::BibleEngine&)> query);
    // The study engine asked of the runtime beside the reading one just taken.
    void startStudy();
    struct TranslationOperation {
        BibleKit::BibleOptionalTranslationPack pack;
        QString folder;
    };

    BibleKit::BibleResult<QString> translationsFolder() const;
    // The pack and the translations folder of an install or removal now marked as running;
    // none when it may not start (another runs, an unknown pack) or the folder cannot be had
    // (the reason is shown).
    std::optional<TranslationOperation> startTranslationOperation(const QString& packID,
                                                                  const QString& prefix);
    void failTranslationOperation(const QString& prefix,
                                  const BibleKit::BibleOptionalTranslationPack& pack,
                                  const QString& reason);
    QFuture<void> download(const BibleKit::BibleOptionalTranslationPack& pack,
                           const QString& folder, const QUrl& downloadServer,
                           const QString& prefix);
    // The engine built again, then the given translation read (none: the default's).
    QFuture<void> reloadForTranslations(std::optional<QString> reading);

    Services m_services;
    GlossLoader m_originalWordGlossLoader;
    LifecycleCheck m_isGlossLifecycleCurrent;
    FeedbackCapture m_feedbackCapture;

    BibleFeaturePhase m_phase;
    QList<BibleKit::BibleTranslation> m_translations;
    QList<BibleKit::BibleOptionalTranslationPack> m_optionalTranslationPacks;
    QList<BibleKit::BibleBook> m_books;
    std::optional<BibleKit::BibleChapter> m_chapter;
    Tokens m_originalTokens;
    QHash<Reference, Tokens> m_chapterOriginalTokens;
    Tokens m_chapterTitleOriginalTokens;
    QHash<QString, BibleKit::BibleTokenGlosses> m_originalWordGlosses;
    bool m_isOriginalWordGlossLoading = false;
    bool m_originalWordGlossFailed = false;
    QUuid m_originalWordGlossRefreshID = QUuid::createUuid();
    QList<BibleKit::TextualWitness> m_witnesses;
    QList<BibleKit::BibleCrossReference> m_crossReferences;
    QList<BibleKit::BibleVerse> m_comparedVerses;
    std::optional<BibleKit::BibleWordStudy> m_wordStudy;
    QList<BibleKit::BibleAcademicEntry> m_academicEntries;
    QList<BibleKit::BibleAcademicEntry> m_academicLexicalEntries;
    QList<BibleKit::BibleSourceInfo> m_sources;
    QList<BibleKit::BibleSearchResult> m_searchResults;
    std::optional<BibleVelmoAnalysis> m_velmoAnalysis;
    QList<BibleVelmoTurn> m_velmoConversation;
    QString m_thirdPartyNotices;
    qint64 m_bundledDatabaseSizeBytes = 0;
    QString m_selectedTranslationID;
    QString m_selectedBookID = QStringLiteral("JHN");
    qint64 m_selectedChapter = 1;
    std::optional<Reference> m_selectedReference;
    std::optional<Reference> m_readerNavigationReference;
    QList<Reference> m_selectedReferences;
    std::optional<QString> m_selectedTokenID;
    QString m_searchText;
    QString m_question;
    bool m_isChapterLoading = false;
    bool m_isEvidenceLoading = false;
    bool m_isSearching = false;
    bool m_isWordStudyLoading = false;
    bool m_isAnalyzingSelection = false;
    bool m_isAskingVelmo = false;
    std::optional<QString> m_operationError;
    std::optional<QString> m_optionalTranslationOperationID;

    Engine m_engine;
    QUuid m_chapterRequestID = QUuid::createUuid();
    QUuid m_evidenceRequestID = QUuid::createUuid();
    QUuid m_searchRequestID = QUuid::createUuid();
    QUuid m_wordStudyRequestID = QUuid::createUuid();
    QUuid m_selectionAnalysisRequestID = QUuid::createUuid();
    QUuid m_velmoRequestID = QUuid::createUuid();
    QUuid m_originalWordGlossRequestID = QUuid::createUuid();
    std::map<QUuid, Platform::CancellationSource> m_feedbackCaptureTasks;
    bool m_isStudyReady = false;
    // Why the packs of the last load failed to open: reads asked afterwards get it at once
    // instead of waiting for a load that is not coming.
    std::optional<BibleKit::BibleError> m_studyError;
    // A study engine asked for by an earlier load is not taken.
    quint64 m_studyGeneration = 0;
    // The reads waiting for the study packs, answered when they open or fail to. A future takes
    // one continuation only, so they cannot all wait on the study's.
    QList<std::function<void(const BibleKit::BibleResult<Engine>&)>> m_waitingForStudy;
    // The chapters either side of the one read, by book, chapter and translation: read or
    // still being read, so that a step onto one waits for its read instead of reading again.
    QHash<QString, QFuture<ChapterRead>> m_readAhead;
    bool m_isHidden = false;
    int m_batchDepth = 0;
    Changes m_pendingChanges;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BibleFeatureModel::Changes)

// Defined in the header: each of the model's sources instantiates it for its own reads.
template <class T>
QFuture<T> BibleFeatureModel::read(std::function<T(const BibleKit::BibleEngine&)> query)
{
    return m_services.reads.run<T>(
        [engine = m_engine, query = std::move(query)] { return query(*engine); });
}

template <class T>
QFuture<T> BibleFeatureModel::readStudy(std::function<T(const BibleKit::BibleEngine&)> query)
{
    if (m_isStudyReady)
        return read<T>(std::move(query));
    if (m_studyError)
        return QtFuture::makeReadyFuture(T{*m_studyError});
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    m_waitingForStudy.append(
        [this, query = std::move(query), promise](const BibleKit::BibleResult<Engine>& study) {
            if (!study) {
                promise->addResult(T{study.error()});
                promise->finish();
                return;
            }
            read<T>(query).then([promise](T value) {
                promise->addResult(std::move(value));
                promise->finish();
            });
        });
    return promise->future();
}
