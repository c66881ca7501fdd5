// A count with the words that agree with it, as Portuguese says them: one takes the singular,
// every other count (zero included) the plural. Every shown count goes through here, so a
// column of one reads "1 tarefa" and an empty list "0 tarefas".
#pragma once

#include <QString>

namespace CountPhrase {

// The singular for one, else the plural.
QString word(qint64 count, const QString& singular, const QString& plural);

// The count and its word: "1 regra", "3 regras".
QString of(qint64 count, const QString& singular, const QString& plural);

} // namespace CountPhrase
