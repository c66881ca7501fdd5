#include "Bible/Feature/BibleFeatureModel.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "BibleKit/Study/BibleSelectionStudy.h"

using namespace BibleKit;

namespace {

QFuture<void> finished()
{
    return QtFuture::makeReadyFuture();
}

template <class T> std::optional<T> firstWithID(const QList<T>& list, const QString& id)
{
    for (const T& item : list)
        if (item.id == id)
            return item;
    return std::nullopt;
}

} // namespace

BibleFeatureModel::BibleFeatureModel(Services services, GlossLoader originalWordGlossLoader,
                                     LifecycleCheck isGlossLifecycleCurrent,
                                     FeedbackCapture feedbackCapture, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_originalWordGlossLoader(std::move(originalWordGlossLoader)),
      m_isGlossLifecycleCurrent(std::move(isGlossLifecycleCurrent)),
      m_feedbackCapture(std::move(feedbackCapture))
{
    if (!m_isGlossLifecycleCurrent)
        m_isGlossLifecycleCurrent = [](const LocalAccountLifecycle::Snapshot& snapshot) {
            return LocalAccountLifecycle::isCurrent(snapshot);
        };
    if (!m_feedbackCapture)
        m_feedbackCapture = [](const QString& userMessage, const QString& assistantMessage,
                               Platform::CancellationToken token) {
            return Assistant::VelmoFeedbackCaptureService::shared().consider(
                userMessage, assistantMessage, std::move(token));
        };
}

// Releases the fields only: a running capture keeps its own copies.
BibleFeatureModel::~BibleFeatureModel() = default;

void BibleFeatureModel::setQuestion(const QString& question)
{
    if (m_question == question)
        return;
    m_question = question;
    emit changed();
}

std::optional<BibleBook> BibleFeatureModel::selectedBook() const
{
    return firstWithID(m_books, m_selectedBookID);
}

std::optional<BibleTranslation> BibleFeatureModel::selectedTranslation() const
{
    return firstWithID(m_translations, m_selectedTranslationID);
}

std::optional<BibleVerse> BibleFeatureModel::selectedVerse() const
{
    if (!m_selectedReference || !m_chapter)
        return std::nullopt;
    for (const BibleVerse& verse : m_chapter->verses)
        if (verse.reference == *m_selectedReference)
            return verse;
    return std::nullopt;
}

std::optional<OriginalToken> BibleFeatureModel::selectedToken() const
{
    if (!m_selectedTokenID)
        return std::nullopt;
    if (auto token = firstWithID(m_originalTokens, *m_selectedTokenID))
        return token;
    return firstWithID(selectedOriginalTokens(), *m_selectedTokenID);
}

BibleFeatureModel::Tokens BibleFeatureModel::selectedOriginalTokens() const
{
    Tokens tokens;
    for (const BibleSelectionRange& range : BibleSelectionStudy::ranges(m_selectedReferences))
        for (const Reference& reference : range.references)
            tokens += m_chapterOriginalTokens.value(reference);
    return tokens;
}

BibleFeatureModel::Tokens BibleFeatureModel::originals(const Reference& reference) const
{
    return m_chapterOriginalTokens.value(reference);
}

void BibleFeatureModel::fail(const BibleError& error)
{
    m_phase = BibleFeaturePhase::failed(error.description());
    emit changed();
}

namespace {

// What the first load reads of the engine and the shipped data, in one trip.
struct LoadRead {
    std::optional<BibleError> error;
    QList<BibleTranslation> translations;
    QList<BibleSourceInfo> sources;
};

} // namespace

void BibleFeatureModel::setPhase(const BibleFeaturePhase& phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit changed();
}

void BibleFeatureModel::setOperationError(const std::optional<QString>& error)
{
    if (error == m_operationError)
        return;
    m_operationError = error;
    emit changed();
}

QFuture<void> BibleFeatureModel::load()
{
    if (m_phase.kind == BibleFeaturePhase::Kind::loading ||
        m_phase.kind == BibleFeaturePhase::Kind::ready)
        return finished();
    m_phase = BibleFeaturePhase::loading();
    m_operationError.reset();
    emit changed();
    return m_services.runtime.load(m_services.isRunningForAutomation)
        .then(this,
              [this](const BibleResult<Engine>& built) -> QFuture<void> {
                  if (!built) {
                      fail(built.error());
                      return finished();
                  }
                  m_engine = built.value();
                  emit changed();
                  return read<LoadRead>([](const BibleEngine& engine) {
                             auto translations = engine.translations();
                             if (!translations)
                                 return LoadRead{translations.error(), {}, {}};
                             auto sources = engine.sources();
                             if (!sources)
                                 return LoadRead{sources.error(), {}, {}};
                             return LoadRead{std::nullopt, translations.value(), sources.value()};
                         })
                      .then(this,
                            [this](LoadRead loaded) -> QFuture<void> {
                                if (loaded.error) {
                                    fail(*loaded.error);
                                    return finished();
                                }
                                QString chosen;
                                for (const BibleTranslation& translation : loaded.translations)
                                    if (translation.id == QLatin1String("porbrbsl"))
                                        chosen = translation.id;
                                if (chosen.isEmpty() && !loaded.translations.isEmpty())
                                    chosen = loaded.translations.first().id;
                                if (chosen.isEmpty()) {
                                    fail(BibleStoreError{
                                        QStringLiteral("bootstrap"),
                                        QStringLiteral("Nenhuma tradução auditada instalada.")});
                                    return finished();
                                }
                                m_translations = loaded.translations;
                                m_sources = loaded.sources;
                                const BibleShippedCatalogue& catalogue = m_services.catalogue;
                                auto packs = catalogue.optionalTranslationPacks();
                                if (!packs) {
                                    fail(packs.error());
                                    return finished();
                                }
                                m_optionalTranslationPacks = packs.value();
                                auto notices = catalogue.thirdPartyNotices();
                                if (!notices) {
                                    fail(notices.error());
                                    return finished();
                                }
                                m_thirdPartyNotices = notices.value();
                                auto size = catalogue.bundledDatabaseSizeBytes();
                                if (!size) {
                                    fail(size.error());
                                    return finished();
                                }
                                m_bundledDatabaseSizeBytes = size.value();
                                m_selectedTranslationID = chosen;
                                emit changed();
                                return read<BibleResult<QList<BibleBook>>>(
                                           [chosen](const BibleEngine& engine) {
                                               return engine.books(chosen);
                                           })
                                    .then(this,
                                          [this](const BibleResult<QList<BibleBook>>& books)
                                              -> QFuture<void> {
                                              if (!books) {
                                                  fail(books.error());
                                                  return finished();
                                              }
                                              m_books = books.value();
                                              if (!selectedBook())
                                                  m_selectedBookID = m_books.isEmpty()
                                                                         ? QStringLiteral("GEN")
                                                                         : m_books.first().id;
                                              const qint64 count =
                                                  selectedBook() ? selectedBook()->chapterCount : 1;
                                              m_selectedChapter =
                                                  std::min(std::max<qint64>(m_selectedChapter, 1),
                                                           std::max<qint64>(count, 1));
                                              m_phase = BibleFeaturePhase::ready();
                                              emit changed();
                                              return loadChapter(std::nullopt, false);
                                          })
                                    .unwrap();
                            })
                      .unwrap();
              })
        .unwrap();
}

#include "moc_BibleFeatureModel.cpp"
