/*
 * Checks the JSON form of a parsed task: the exact bytes written, the reading back, and the
 * messages given when either direction refuses. Two sample tasks, one with no optional field and
 * one with all of them, serve as the starting point for most tests. Refusals return no value and
 * put a Portuguese reason into the caller's string, which the tests compare in full except where
 * any reason will do.
 */
#include "NLTaskParsing/ParsedTaskJson.h"

#include "Printers.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

using namespace NLTaskParsing;

namespace {

ParsedTask bareTask()
{
    return ParsedTask("Comprar pão", "", ParsedPriority::medium, ParsedStatus::inbox, std::nullopt,
                      std::nullopt, std::nullopt, 0, {}, std::nullopt, std::nullopt, std::nullopt,
                      {});
}

// Fills all the optional fields and includes characters that JSON must escape: quotes, a line
// feed, a backslash, a tab and a control character. The confidence keys are listed out of
// alphabetical order on purpose for the writing test, which expects them sorted.
ParsedTask fullTask()
{
    const QTimeZone saoPaulo("America/Sao_Paulo");
    return ParsedTask(
        "Diz \"oi\"\n", "a\\b\tc\u0001", ParsedPriority::urgent, ParsedStatus::upcoming,
        QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1, 500), Qt::UTC), "2025-03-14",
        QDateTime(QDate(2025, 3, 13), QTime(15, 0), saoPaulo), 5'400, {"trabalho", "ação"},
        "Cliente", "0A1B-C2", "https://exemplo.com/a", {{"tags", 1.0}, {"scheduledAt", 0.7}});
}

std::optional<ParsedTask> decoded(const char* json, QString* error = nullptr)
{
    return ParsedTaskJson::decode(QByteArray(json), error);
}

} // namespace

TEST(ParsedTaskJson, WritesOnlyTheSevenRequiredKeysWhenNothingOptionalIsSet)
{
    EXPECT_EQ(
        ParsedTaskJson::encode(bareTask()),
        QByteArray(R"({"title":"Comprar pão","detail":"","priority":"Media","status":"Inbox",)"
                   R"("estimateSeconds":0,"tags":[],"fieldConfidence":{}})"));
}

TEST(ParsedTaskJson, WritesEveryKeyInFieldOrderWithDatesAsSecondsSince2001)
{
    // 15:00 in São Paulo is 18:00 UTC, 8,837 days and 64,800 seconds after the start of 2001,
    // hence 763581600. Fractions survive, as 1.5 shows, while a whole number is written without a
    // decimal part, so 1.0 becomes 1. Slashes are escaped.
    EXPECT_EQ(ParsedTaskJson::encode(fullTask()),
              QByteArray(R"({"title":"Diz \"oi\"\n","detail":"a\\b\tc\u0001",)"
                         R"("priority":"Urgente","status":"Proximos","dueAt":1.5,)"
                         R"("scheduledDayKey":"2025-03-14","scheduledAt":763581600,)"
                         R"("estimateSeconds":5400,"tags":["trabalho","ação"],)"
                         R"("projectName":"Cliente","projectStableID":"0A1B-C2",)"
                         R"("sourceLink":"https:\/\/exemplo.com\/a",)"
                         R"("fieldConfidence":{"scheduledAt":0.7,"tags":1}})"));
}

TEST(ParsedTaskJson, ReadsBackWhatItWrites)
{
    for (const ParsedTask& task : {bareTask(), fullTask()}) {
        const std::optional<QByteArray> json = ParsedTaskJson::encode(task);
        ASSERT_TRUE(json);
        SCOPED_TRACE(json->toStdString());
        // The JSON holds only seconds, not the zone, so the São Paulo start can match only because
        // dates compare by instant.
        EXPECT_EQ(ParsedTaskJson::decode(*json), task);
    }
}

TEST(ParsedTaskJson, ReadsMissingOrNullOptionalKeysAsNone)
{
    // A key the reader does not know is ignored here, provided its content is readable.
    const std::optional<ParsedTask> missing =
        decoded(R"({"title":"Comprar pão","detail":"","priority":"Media","status":"Inbox",)"
                R"("estimateSeconds":0,"tags":[],"fieldConfidence":{},"unknown":true})");
    EXPECT_EQ(missing, bareTask());

    const std::optional<ParsedTask> nulls =
        decoded(R"({"title":"Comprar pão","detail":"","priority":"Media","status":"Inbox",)"
                R"("dueAt":null,"scheduledDayKey":null,"scheduledAt":null,"projectName":null,)"
                R"("projectStableID":null,"sourceLink":null,)"
                R"("estimateSeconds":0,"tags":[],"fieldConfidence":{}})");
    EXPECT_EQ(nulls, bareTask());
}

TEST(ParsedTaskJson, RefusesADocumentItCannotReadWithTheReason)
{
    // Swaps one piece of an otherwise valid document, so a refusal can come only from that piece.
    // A pattern that does not occur leaves the document unchanged, so it has to match the
    // template's text exactly. The lambda returns a copy, although replace gives a reference to
    // the local array.
    const auto document = [](const char* replacing, const char* by) {
        QByteArray json(R"({"title":"T","detail":"","priority":"Media","status":"Inbox",)"
                        R"("estimateSeconds":0,"tags":[],"fieldConfidence":{}})");
        return json.replace(replacing, by);
    };
    // A number of the right JSON type can still be refused: 1.5 is no whole number of seconds, and
    // 1e300 is beyond what a date can hold. The last document breaks off after its nine
    // characters, which is the position reported.
    const struct {
        QByteArray json;
        QString reason;
    } cases[] = {
        {document(R"("Media")", R"("Normal")"),
         R"(O campo "priority" da tarefa proposta tem um valor desconhecido: "Normal".)"},
        {document(R"("Inbox")", R"("inbox")"),
         R"(O campo "status" da tarefa proposta tem um valor desconhecido: "inbox".)"},
        {document(R"("tags":[],)", ""), R"(Falta o campo "tags" na tarefa proposta.)"},
        {document(R"("title":"T",)", ""), R"(Falta o campo "title" na tarefa proposta.)"},
        {document(R"("estimateSeconds":0)", R"("estimateSeconds":1.5)"),
         R"(O campo "estimateSeconds" da tarefa proposta tem um tipo inválido.)"},
        {document(R"("estimateSeconds":0)", R"("estimateSeconds":"60")"),
         R"(O campo "estimateSeconds" da tarefa proposta tem um tipo inválido.)"},
        {document(R"("tags":[])", R"("tags":["a",1])"),
         R"(O campo "tags" da tarefa proposta tem um tipo inválido.)"},
        {document(R"("fieldConfidence":{})", R"("fieldConfidence":{"tags":"alta"})"),
         R"(O campo "fieldConfidence" da tarefa proposta tem um tipo inválido.)"},
        {document(R"("tags":[])", R"("tags":[],"dueAt":"2025-03-14")"),
         R"(O campo "dueAt" da tarefa proposta tem um tipo inválido.)"},
        {document(R"("tags":[])", R"("tags":[],"dueAt":1e300)"),
         R"(O campo "dueAt" da tarefa proposta tem um tipo inválido.)"},
        {document(R"("tags":[])", R"("tags":[],"sourceLink":7)"),
         R"(O campo "sourceLink" da tarefa proposta tem um tipo inválido.)"},
        {"[]", "A tarefa proposta não é um objeto JSON."},
        {R"({"title":)", "A tarefa proposta não é um JSON válido (posição 9)."},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.json.toStdString());
        QString reason;
        EXPECT_EQ(ParsedTaskJson::decode(refused.json, &reason), std::nullopt);
        EXPECT_EQ(reason, refused.reason);
    }
}

TEST(ParsedTaskJson, RefusesToWriteWhatJsonCannotHold)
{
    ParsedTask notANumber = bareTask();
    notANumber.fieldConfidence.insert("priority", std::numeric_limits<double>::quiet_NaN());
    // A date that is present but invalid differs from an absent one: the absent one is left out of
    // the JSON, while this one makes the writing fail.
    ParsedTask invalidDate = bareTask();
    invalidDate.scheduledAt = QDateTime();

    QString reason;
    EXPECT_EQ(ParsedTaskJson::encode(notANumber, &reason), std::nullopt);
    EXPECT_EQ(reason, R"(A confiança do campo "priority" não é um número finito.)");
    EXPECT_EQ(ParsedTaskJson::encode(invalidDate, &reason), std::nullopt);
    EXPECT_EQ(reason, R"(O campo "scheduledAt" da tarefa proposta tem uma data inválida.)");
}

TEST(ParsedTaskJson, RefusesALoneSurrogateInsteadOfWritingItBackAsAQuestionMark)
{
    const auto document = [](const char* replacing, const char* by) {
        QByteArray json(R"({"title":"T","detail":"","priority":"Media","status":"Inbox",)"
                        R"("estimateSeconds":0,"tags":[],"fieldConfidence":{}})");
        return json.replace(replacing, by);
    };
    const QString inTitle =
        R"(O campo "title" da tarefa proposta tem um texto com um surrogate UTF-16 sem par.)";
    const struct {
        QByteArray json;
        QString reason; // empty: any reason
    } cases[] = {
        {document(R"("T")", R"("\ud800")"), inTitle},
        {document(R"("T")", R"("a\udc00b")"), inTitle},
        {document(R"("T")", R"("\ud800\u0041")"), inTitle},
        {document(R"("T")", R"("\ude00\ud83d")"), inTitle},
        {document(R"("tags":[])", R"("tags":["ok","\udbff"])"),
         R"(O campo "tags" da tarefa proposta tem um texto com um surrogate UTF-16 sem par.)"},
        {document(R"("fieldConfidence":{})", R"("fieldConfidence":{"\ud83d":1})"),
         R"(O campo "fieldConfidence" da tarefa proposta tem um texto com um surrogate UTF-16 )"
         R"(sem par.)"},
        {document(R"("title":"T",)", R"("title":"T","extra":{"a":["\ud800"]},)"),
         R"(O campo "extra" da tarefa proposta tem um texto com um surrogate UTF-16 sem par.)"},
        {document(R"("title":"T",)", R"("title":"T","\udfff":1,)"),
         "A tarefa proposta tem um nome de campo com um surrogate UTF-16 sem par."},
        {document(R"("T")", "\"\xed\xa0\x80\""), {}},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.json.toStdString());
        QString reason;
        EXPECT_EQ(ParsedTaskJson::decode(refused.json, &reason), std::nullopt);
        EXPECT_FALSE(reason.isEmpty());
        // The last case spells a surrogate as raw UTF-8 bytes, which is not valid UTF-8, so any
        // non-empty reason is accepted for it.
        if (!refused.reason.isEmpty()) {
            EXPECT_EQ(reason, refused.reason);
        }
    }

    const std::optional<ParsedTask> paired = ParsedTaskJson::decode(
        document(R"("T")", R"("\ud83d\ude00")").replace(R"("tags":[])", R"("tags":["\u00e9"])"));
    ASSERT_TRUE(paired);
    EXPECT_EQ(paired->title, QString::fromUtf8("😀"));
    EXPECT_EQ(paired->tags, QStringList({"é"}));
}

TEST(ParsedTaskJson, RefusesToWriteALoneSurrogate)
{
    // A high surrogate with no partner, which UTF-8 cannot represent.
    const QString lone(QChar(0xD800));
    ParsedTask inTitle = bareTask();
    inTitle.title = "a" + lone;
    ParsedTask inTags = fullTask();
    inTags.tags.append(lone);
    ParsedTask inSourceLink = fullTask();
    inSourceLink.sourceLink = lone;
    ParsedTask inConfidence = bareTask();
    // Here the lone surrogate is in the map's key rather than its value; the reason still names
    // the field that holds the map.
    inConfidence.fieldConfidence.insert(lone, 0.5);
    const struct {
        ParsedTask task;
        const char* field;
    } cases[] = {{inTitle, "title"},
                 {inTags, "tags"},
                 {inSourceLink, "sourceLink"},
                 {inConfidence, "fieldConfidence"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QString reason;
        EXPECT_EQ(ParsedTaskJson::encode(c.task, &reason), std::nullopt);
        EXPECT_EQ(reason, QStringLiteral("O campo \"%1\" da tarefa proposta tem um texto com um "
                                         "surrogate UTF-16 sem par.")
                              .arg(c.field));
    }
}
