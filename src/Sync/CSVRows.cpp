/*
 * Finds the separator of a CSV text, splits the text into rows in one pass, and quotes single
 * fields for writing. The two readers each track whether they are inside quotes, so separators and
 * line feeds there count as content.
 */
#include "Sync/CSVRows.h"

#include "Platform/Core/Result.h"
#include "Sync/ImportLimits.h"

namespace LocalDataTransfer {

QChar detectedSeparator(QStringView text)
{
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote flips the flag twice and so leaves it as it was.
        if (c == u'"')
            quoted = !quoted;
        else if (c == u'\n' && !quoted)
            break;
        else if (c == u',' && !quoted)
            ++commas;
        else if (c == u';' && !quoted)
            ++semicolons;
    }
    // A tie gives the comma, as does a first row with neither: "a;b;c,d" has two semicolons to one
    // comma and gives ";".
    return semicolons > commas ? u';' : u',';
}

Platform::Result<QList<QStringList>, CSVParseError> parseCSVRows(QStringView text, QChar separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool hasNext = i + 1 < text.size();
        if (c == u'"') {
            // Inside quotes a pair stands for one quote and the second is skipped: "a""b" in
            // quotes reads as a"b.
            if (quoted && hasNext && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (quoted) {
                quoted = false;
            } else if (hasNext) {
                quoted = true;
            } else {
                // A quote opened by the last character can never be closed.
                return Platform::failure(CSVParseError::unclosedQuote);
            }
        } else if (c == u'\r' && (!quoted || (hasNext && text[i + 1] == u'\n'))) {
            continue;
        } else if (c == separator && !quoted) {
            row.append(std::exchange(field, QString()));
        } else if (c == u'\n' && !quoted) {
            row.append(std::exchange(field, QString()));
            rows.append(std::exchange(row, QStringList()));
            if (rows.size() > maximumImportRows + 1)
                return Platform::failure(CSVParseError::tooManyRows);
        } else {
            field += c;
        }
    }
    if (quoted)
        return Platform::failure(CSVParseError::unclosedQuote);
    // The last row may lack a line feed. After a final line feed this adds one empty field, and
    // the test below drops that row.
    row.append(field);
    if (std::any_of(row.cbegin(), row.cend(), [](const QString& f) { return !f.isEmpty(); }))
        rows.append(row);
    return rows;
}

QString csvField(const QString& value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') &&
        !value.contains(u'\r'))
        return value;
    QString escaped = value;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace LocalDataTransfer
