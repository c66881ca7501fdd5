/*
 * Compares, orders and judges snapshots of notes, and carries them to and from JSON. fromJson
 * checks the whole record before it fills a note, then uses NoteHtmlText to drop an HTML form that
 * the title and text already give. toJson writes the HTML as held, without that test, so a
 * snapshot holding such a form does not come back equal to itself.
 */
#include "Notes/Records/NoteSnapshot.h"

#include "Notes/Records/NoteHtmlText.h"
#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonForms.h"

#include <QJsonValue>
#include <cmath>
#include <limits>

namespace {

const QDateTime referenceDate = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

} // namespace

bool NoteSnapshot::operator==(const NoteSnapshot& other) const
{
    return id == other.id && folderID == other.folderID && title == other.title &&
           htmlBody == other.htmlBody && plainText == other.plainText &&
           modifiedAt == other.modifiedAt && isLocked == other.isLocked &&
           isShared == other.isShared && attachmentCount == other.attachmentCount &&
           fileReadOnlyReason == other.fileReadOnlyReason;
}

bool NoteSnapshot::listsBefore(const NoteSnapshot& a, const NoteSnapshot& b)
{
    if (a.modifiedAt != b.modifiedAt)
        return a.modifiedAt > b.modifiedAt;
    // Ids settle equal dates, so the order of such notes does not depend on how they stood before
    // sorting.
    return a.id < b.id;
}

std::optional<QString> NoteSnapshot::readOnlyReason() const
{
    // The first reason that holds is the one given: a note both locked and shared is told as
    // locked. The scan of the HTML, the longest test, comes last.
    if (fileReadOnlyReason)
        return fileReadOnlyReason;
    if (isLocked)
        return QStringLiteral(
            "Esta nota está protegida contra gravação. Confira as permissões do arquivo ou edite-a em outro programa.");
    if (isShared)
        return QStringLiteral(
            "Edite esta nota compartilhada no programa que a compartilha, para preservar as permissões de colaboração.");
    if (attachmentCount > 0)
        return QStringLiteral(
            "Edite esta nota em outro editor de Markdown para preservar seus anexos.");
    // An empty htmlBody counts as basic, so a note without an HTML form is not refused here.
    if (!NoteHtmlText::isBasicHTML(htmlBody))
        return QStringLiteral(
            "Edite esta nota em outro editor de Markdown para preservar sua formatação e seus recursos.");
    return std::nullopt;
}

QJsonObject NoteSnapshot::toJson() const
{
    // The milliseconds are divided as a double to keep the fraction: 1500 ms after the reference
    // date is written as 1.5, and an earlier date is negative.
    QJsonObject object{
        {QStringLiteral("id"), id},
        {QStringLiteral("folderID"), folderID},
        {QStringLiteral("title"), title},
        {QStringLiteral("htmlBody"), htmlBody},
        {QStringLiteral("plainText"), plainText.toString()},
        {QStringLiteral("modifiedAt"), double(referenceDate.msecsTo(modifiedAt)) / 1000.0},
        {QStringLiteral("isLocked"), isLocked},
        {QStringLiteral("isShared"), isShared},
        {QStringLiteral("attachmentCount"), attachmentCount},
    };
    if (fileReadOnlyReason)
        object.insert(QStringLiteral("fileReadOnlyReason"), *fileReadOnlyReason);
    return object;
}

std::optional<NoteSnapshot> NoteSnapshot::fromJson(const QJsonObject& object)
{
    const auto text = [&](const char* key) -> std::optional<QString> {
        const QJsonValue value = object.value(QLatin1String(key));
        return value.isString() ? std::optional(value.toString()) : std::nullopt;
    };
    const auto flag = [&](const char* key) -> std::optional<bool> {
        const QJsonValue value = object.value(QLatin1String(key));
        return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
    };
    const QJsonValue modified = object.value(QLatin1String("modifiedAt"));
    const QJsonValue attachments = object.value(QLatin1String("attachmentCount"));
    const QJsonValue fileReason = object.value(QLatin1String("fileReadOnlyReason"));
    const auto id = text("id"), folderID = text("folderID"), title = text("title"),
               html = text("htmlBody"), plain = text("plainText");
    const auto locked = flag("isLocked"), shared = flag("isShared");
    // Every optional is tested here because the lines below dereference them unchecked. A missing
    // "fileReadOnlyReason" is undefined and passes; a JSON null is neither undefined nor a string,
    // and refuses the record.
    if (!id || !folderID || !title || !html || !plain || !locked || !shared ||
        !modified.isDouble() || !attachments.isDouble() || !std::isfinite(modified.toDouble()) ||
        !(fileReason.isUndefined() || fileReason.isString()))
        return std::nullopt;
    const auto count = Platform::CheckedNumber::integer(attachments.toDouble(), 0,
                                                        std::numeric_limits<qint64>::max());
    const QDateTime modifiedAt = Platform::JsonForms::dateFromReferenceSeconds(modified.toDouble());
    if (!count || !modifiedAt.isValid())
        return std::nullopt;
    NoteSnapshot note;
    note.id = *id;
    note.folderID = *folderID;
    note.title = *title;
    // For the title "A" and a text of the lines "A" and "b", editorBody gives "b" and html an h1
    // with "A" and a div with "b"; a record with exactly that HTML leaves htmlBody empty. Where
    // html refuses the title or the size, there is nothing to compare with and the record's HTML
    // is kept.
    const auto derived = NoteHtmlText::html(*title, NoteHtmlText::editorBody(*plain, *title));
    if (!derived || derived.value() != *html)
        note.htmlBody = *html;
    note.plainText = *plain;
    note.modifiedAt = modifiedAt;
    note.isLocked = *locked;
    note.isShared = *shared;
    note.attachmentCount = count.value();
    if (fileReason.isString())
        note.fileReadOnlyReason = fileReason.toString();
    return note;
}
