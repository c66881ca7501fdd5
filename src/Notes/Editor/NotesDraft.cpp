/*
 * Converts a draft to compact JSON and back. Decoding is all or nothing: malformed JSON, a text
 * field of the wrong type or an unreadable base gives no draft.
 */
#include "Notes/Editor/NotesDraft.h"

#include <QJsonDocument>
#include <QJsonObject>

QByteArray NotesDraft::encoded() const
{
    QJsonObject object{{QStringLiteral("folderID"), folderID},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("body"), body}};
    // Without a base the key is left out, which decoded() reads back as no base.
    if (base)
        object.insert(QStringLiteral("base"), base->toJson());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<NotesDraft> NotesDraft::decoded(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue folderID = object.value(QLatin1String("folderID"));
    const QJsonValue title = object.value(QLatin1String("title"));
    const QJsonValue body = object.value(QLatin1String("body"));
    // Checked before toString(), which would turn a missing or non-string value into empty text;
    // fields that are present but empty pass.
    if (!folderID.isString() || !title.isString() || !body.isString())
        return std::nullopt;
    NotesDraft draft{std::nullopt, folderID.toString(), title.toString(), body.toString()};
    const QJsonValue base = object.value(QLatin1String("base"));
    if (base.isObject()) {
        draft.base = NoteSnapshot::fromJson(base.toObject());
        // A base that fails to parse rejects the whole draft, so it can't pass for one that never
        // had a base.
        if (!draft.base)
            return std::nullopt;
    } else if (!base.isUndefined() && !base.isNull()) {
        return std::nullopt;
    }
    return draft;
}
