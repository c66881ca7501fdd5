// The assistant conversation, its feedback capture, and the readings of given verses.
#include "Bible/Feature/BibleFeatureModel.h"

#include "Assistant/VelmoSkillControl.h"
#include "Platform/Core/Clock.h"
#include "Platform/LanguageModel/LanguageModel.h"

#include <QPointer>

using namespace BibleKit;

namespace {

QFuture<void> velmoDone()
{
    return QtFuture::makeReadyFuture();
}

} // namespace

// Runs in stages: the checks and the busy flag at once, then the study context read from the
// engine, then the analysis, whose answer joins the conversation. The flag goes up before the read
// starts, so a second call made meanwhile returns immediately. The returned future spans both
// waits but carries no outcome: a refused, failed or superseded question finishes like an answered
// one.
QFuture<void> BibleFeatureModel::askVelmo(const QList<Reference>& references)
{
    const QString asked = m_question.trimmed();
    QList<Reference> chosen = references;
    // The argument wins over the multiple selection, and that over the single reference. With
    // `references` empty, three entries in `m_selectedReferences` and one in
    // `m_selectedReference`, the question is about the three.
    if (chosen.isEmpty())
        chosen = m_selectedReferences;
    if (chosen.isEmpty() && m_selectedReference)
        chosen = {*m_selectedReference};
    // A question made of spaces was trimmed to nothing and stops here too. Returning before the
    // new request ID is stored leaves a running question undisturbed.
    if (asked.isEmpty() || chosen.isEmpty() || m_isAskingVelmo || !m_engine ||
        m_selectedTranslationID.isEmpty())
        return velmoDone();
    const QUuid request = QUuid::createUuid();
    // Storing a new ID makes older continuations stale, since each compares its own captured copy
    // with this member.
    m_velmoRequestID = request;
    const QString translationID = m_selectedTranslationID;
    // Held to the end of this call, so it spans the notifications made here but not those of the
    // continuations, which run later.
    const ChangeBatch batch(*this);
    m_isAskingVelmo = true;
    notify(Change::velmo);
    resetOperationError();
    Assistant::VelmoSkillControl& control = m_services.assistant.skill.control;
    const QUuid epoch = control.snapshot(Assistant::VelmoSkill::bibleStudy);
    // Still wanted: the same request, the same reading translation, the same skill epoch.
    const auto isCurrent = [this, request, translationID, epoch, &control] {
        const bool current = m_velmoRequestID == request &&
                             m_selectedTranslationID == translationID &&
                             control.snapshot(Assistant::VelmoSkill::bibleStudy) == epoch;
        // Lowers the flag only while this request still owns it. If the translation changes from A
        // to B during the read, the ID still matches, so the flag drops and another question can
        // be asked. After a clear the ID differs, and the flag may already belong to a newer
        // question.
        if (!current && m_velmoRequestID == request) {
            m_isAskingVelmo = false;
            notify(Change::velmo);
        }
        return current;
    };
    return readStudy<BibleResult<BibleStudyContext>>(
               [asked, chosen, translationID](const BibleEngine& engine) {
                   return engine.studyContext(asked, chosen, translationID);
               })
        .then(this,
              [this, request, asked,
               isCurrent](const BibleResult<BibleStudyContext>& context) -> QFuture<void> {
                  if (!context) {
                      // Only the request still holding the ID may show its error and lower the
                      // flag; a read that fails after a clear ends silently.
                      if (m_velmoRequestID == request) {
                          m_operationError = context.error().description();
                          m_isAskingVelmo = false;
                          notify(Change::velmo | Change::operationError);
                      }
                      return velmoDone();
                  }
                  if (!isCurrent())
                      return velmoDone();
                  // Copied because the next continuation outlives the `context` reference. The
                  // entry then keeps the very context its answer was drawn from.
                  const BibleStudyContext studied = context.value();
                  return BibleVelmoAssistant::analyze(studied, m_services.assistant)
                      .then(this, [this, request, asked, studied,
                                   isCurrent](BibleVelmoAnalysis analysis) {
                          // Asked again because the translation, the epoch or the request may have
                          // changed during the analysis. A late answer is dropped whole: no
                          // conversation entry and no feedback capture.
                          if (!isCurrent())
                              return;
                          m_velmoConversation.append({QUuid::createUuid(), asked, analysis, studied,
                                                      m_services.clock.now()});
                          scheduleFeedbackCapture(asked, analysis.text);
                          // The field is emptied only if it still holds the question just
                          // answered. Text typed while waiting stays, and spaces around the old
                          // question make no difference.
                          if (m_question.trimmed() == asked)
                              m_question.clear();
                          if (m_velmoRequestID == request)
                              m_isAskingVelmo = false;
                          notify(Change::velmo);
                      });
              })
        .unwrap();
}

// Records the task under a fresh ID, then starts the capture from the event queue, so `askVelmo`
// finishes its own state changes first. The fresh ID keeps two captures of the same question
// apart, and the entry is erased when its capture finishes.
void BibleFeatureModel::scheduleFeedbackCapture(const QString& question, const QString& answer)
{
    const QUuid id = QUuid::createUuid();
    const Platform::CancellationSource cancellation;
    m_feedbackCaptureTasks.emplace(id, cancellation);
    // Started on a later turn, holding the model weakly: a model gone by then asks nothing.
    QPointer<BibleFeatureModel> model(this);
    QMetaObject::invokeMethod(
        this,
        [model, id, question, answer, cancellation] {
            if (!model)
                return;
            model->m_feedbackCapture(question, answer, cancellation.token())
                .then(model.data(), [model, id] {
                    if (model)
                        model->m_feedbackCaptureTasks.erase(id);
                });
        },
        Qt::QueuedConnection);
}

void BibleFeatureModel::clearVelmoConversation()
{
    // No running question holds this new ID, so an answer still under way fails `isCurrent` and
    // cannot reappear in the emptied conversation. That request will no longer lower the flag
    // either, so it is lowered here.
    m_velmoRequestID = QUuid::createUuid();
    m_isAskingVelmo = false;
    cancelFeedbackCaptureTasks();
    m_velmoConversation.clear();
    notify(Change::velmo);
}

// Keeps the order of the references but skips those the translation has no verse for, so results
// cannot be matched by index: three references with the second absent give two verses. The first
// engine error discards what was gathered. With no engine or translation the answer is an empty
// list, not an error.
QFuture<BibleResult<QList<BibleVerse>>>
BibleFeatureModel::translatedVerses(const QList<Reference>& references)
{
    using Answer = BibleResult<QList<BibleVerse>>;
    if (!m_engine || m_selectedTranslationID.isEmpty())
        return QtFuture::makeReadyFuture(Answer(QList<BibleVerse>()));
    const QString translationID = m_selectedTranslationID;
    return read<Answer>([references, translationID](const BibleEngine& engine) -> Answer {
        QList<BibleVerse> verses;
        for (const Reference& reference : references) {
            auto verse = engine.verse(reference, translationID);
            if (!verse)
                return verse.error();
            if (verse.value())
                verses.append(*verse.value());
        }
        return verses;
    });
}

// Joins the verses found for each reference in the order given, so one reference may add several.
// Unlike `translatedVerses`, it needs no selected translation.
QFuture<BibleResult<QList<BibleVerse>>>
BibleFeatureModel::comparison(const QList<Reference>& references)
{
    using Answer = BibleResult<QList<BibleVerse>>;
    if (!m_engine || references.isEmpty())
        return QtFuture::makeReadyFuture(Answer(QList<BibleVerse>()));
    return read<Answer>([references](const BibleEngine& engine) -> Answer {
        QList<BibleVerse> verses;
        for (const Reference& reference : references) {
            auto compared = engine.compare(reference);
            if (!compared)
                return compared.error();
            verses += compared.value();
        }
        return verses;
    });
}

// Keyed by `stableID`, so a reference given twice is read twice but keeps one entry.
QFuture<BibleResult<QHash<QString, BibleFeatureModel::Tokens>>>
BibleFeatureModel::originalTokens(const QList<Reference>& references)
{
    using Answer = BibleResult<QHash<QString, Tokens>>;
    if (!m_engine)
        return QtFuture::makeReadyFuture(Answer(QHash<QString, Tokens>()));
    return read<Answer>([references](const BibleEngine& engine) -> Answer {
        QHash<QString, Tokens> byVerse;
        for (const Reference& reference : references) {
            auto tokens = engine.store().originalTokens(reference);
            if (!tokens)
                return tokens.error();
            byVerse.insert(reference.stableID(), tokens.value());
        }
        return byVerse;
    });
}

// Follows the same two waits as `askVelmo` but leaves the conversation, the request ID and the
// busy flag alone, so it can run beside a question. Errors go to the caller, and a translation or
// epoch that changed during either wait turns a successful result into `cancelled`.
QFuture<BibleResult<BibleVelmoAnalysis>>
BibleFeatureModel::analyzeOccurrenceContext(const QString& question,
                                            const QList<Reference>& references)
{
    using Answer = BibleResult<BibleVelmoAnalysis>;
    const BibleError unavailable(
        BibleStoreError{QStringLiteral("Velmo"), BibleFeatureContextError::runtimeUnavailable});
    if (!m_engine || m_selectedTranslationID.isEmpty())
        return QtFuture::makeReadyFuture(Answer(unavailable));
    Assistant::VelmoSkillControl& control = m_services.assistant.skill.control;
    const QUuid epoch = control.snapshot(Assistant::VelmoSkill::bibleStudy);
    const QString translationID = m_selectedTranslationID;
    const auto isCurrent = [this, translationID, epoch, &control] {
        return m_selectedTranslationID == translationID &&
               control.snapshot(Assistant::VelmoSkill::bibleStudy) == epoch;
    };
    return readStudy<BibleResult<BibleStudyContext>>(
               [question, references, translationID](const BibleEngine& engine) {
                   return engine.studyContext(question, references, translationID);
               })
        .then(this,
              [this, isCurrent](const BibleResult<BibleStudyContext>& context) -> QFuture<Answer> {
                  if (!context)
                      return QtFuture::makeReadyFuture(Answer(context.error()));
                  if (!isCurrent())
                      return QtFuture::makeReadyFuture(Answer(BibleError::cancelled()));
                  return BibleVelmoAssistant::analyze(context.value(), m_services.assistant)
                      .then(this, [isCurrent](const BibleVelmoAnalysis& analysis) {
                          return isCurrent() ? Answer(analysis) : Answer(BibleError::cancelled());
                      });
              })
        .unwrap();
}

QUuid BibleFeatureModel::bibleStudySkillEpoch() const
{
    return m_services.assistant.skill.control.snapshot(Assistant::VelmoSkill::bibleStudy);
}

bool BibleFeatureModel::isLanguageModelAvailable() const
{
    return m_services.assistant.skill.model.isAvailable();
}
