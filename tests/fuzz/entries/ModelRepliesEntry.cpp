#include "FuzzEntries.h"

#include "EntryParts.h"

#include "Assistant/AITaskDraft.h"
#include "Assistant/CoreAIDayPlanner.h"
#include "Assistant/CoreAITaskParser.h"
#include "Assistant/VelmoInboxDigest.h"
#include "NLTaskParsing/ParsedTask.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"

#include <QCoreApplication>
#include <QSet>

#include <array>

namespace {

// The day's order as the model answers it, through the session that checks the answer's form:
// a reordering of exactly the tasks asked about, or nothing.
bool dayOrder(const QByteArray& input)
{
    if (input.isEmpty())
        return true;
    const auto answer = Platform::parseJson(input.mid(1));
    if (!answer)
        return true;
    QList<Assistant::PlannerItem> items;
    const int count = 1 + quint8(input[0]) % int(Assistant::CoreAIDayPlanner::maximumItems);
    for (int i = 0; i < count; ++i)
        items.append({QStringLiteral("tarefa-%1").arg(i), QStringLiteral("Tarefa %1").arg(i),
                      QStringLiteral("Media"), 30});
    Platform::ScriptedLanguageModel model;
    model.enqueueReply(answer.value());
    auto ordered = Assistant::CoreAIDayPlanner::order(model, items, {});
    // The model answers on a later turn of the event loop.
    for (int turn = 0; turn < 100 && !ordered.isFinished(); ++turn)
        QCoreApplication::processEvents();
    if (!ordered.isFinished())
        return false;
    const auto result = ordered.result();
    if (!result || !result.value())
        return true;
    const QStringList& ids = *result.value();
    QSet<QString> asked;
    for (const auto& item : items)
        asked.insert(item.id);
    return ids.size() == items.size() && QSet<QString>(ids.cbegin(), ids.cend()) == asked;
}

// The daily digest's cache entry writes back to one that reads the same.
bool inboxDigest(const QByteArray& input)
{
    return Fuzz::readsBackAsJson(
        input,
        [](const Platform::JsonDecoder& in) { return Assistant::VelmoInboxDigest::fromJson(in); },
        [](const Assistant::VelmoInboxDigest& digest) { return digest.toJson(); });
}

// A drafted task the capture accepts keeps only tags the typed sentence names: the sentence is
// the input's first line, the model's structure the rest.
bool taskDraft(const QByteArray& input)
{
    const qsizetype lineEnd = input.indexOf('\n');
    if (lineEnd < 0)
        return true;
    const QString source = QString::fromUtf8(input.left(lineEnd));
    const auto generated = Platform::parseJson(input.mid(lineEnd + 1));
    if (!generated)
        return true;
    const auto draft = Assistant::AITaskDraft::fromGenerated(generated.value());
    if (!draft || !Assistant::CoreAITaskParser::isValid(*draft))
        return true;
    const NLTaskParsing::ParsedTask base(source, {}, NLTaskParsing::ParsedPriority{},
                                         NLTaskParsing::ParsedStatus::inbox, {}, {}, {}, 0, {}, {},
                                         {}, {}, {});
    const NLTaskParsing::ParsedTask merged =
        Assistant::CoreAITaskParser::merge(*draft, base, source);
    if (merged.tags.size() > draft->tags.size() || merged.title.trimmed().isEmpty())
        return false;
    for (const QString& tag : merged.tags)
        if (!Assistant::CoreAITaskParser::sourceContains(tag, source))
            return false;
    return merged.estimateSeconds >= 0 && merged.estimateSeconds <= 1440 * 60;
}

constexpr auto modelReaders = std::to_array<Fuzz::Reader>({dayOrder, inboxDigest, taskDraft});

} // namespace

bool Fuzz::modelReplies(const QByteArray& input)
{
    return pickedByFirstByte(modelReaders, input);
}
