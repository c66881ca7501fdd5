// The fixed task the card appearance preview draws: "Planejar tarefas do dia" in the project
// "Horavist", made once per process at its first drawing and never inserted into a store.
#pragma once

#include <QDateTime>

class IssueTask;

namespace CardPreviewSample {

// Its deadline and times are `now` of the first call.
IssueTask& task(const QDateTime& now);

} // namespace CardPreviewSample
