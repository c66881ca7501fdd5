// What becomes of a block drawn on the timeline once its creation popover closes. A block whose
// popover finished (something was made from it) goes. Closed any other way while nothing is
// being saved, a block that is still there asks first whether to discard it, since what was
// typed is not saved. While a meeting attempt is under way the answer waits for the next turn,
// when the attempt may have settled: a block whose attempt settled goes, a save still running
// opens the popover again, and any other attempt's own recovery takes over.
#pragma once

#include "Timeline/Creation/TimelineMeetingSubmission.h"

namespace TimelineDraftClosing {

enum class Outcome {
    clearDraft,     // the block goes
    confirmDiscard, // "Tem certeza que deseja descartar esse compromisso?"
    keep,           // there is no block any more, or another one: nothing to do
    decideNextTurn, // a meeting attempt is under way: ask `onNextTurn`
    reopen,         // the meeting is still saving: the popover opens again on the block
};

inline const QString confirmationTitle =
    QStringLiteral("Tem certeza que deseja descartar esse compromisso?");
inline const QString confirmationMessage = QStringLiteral("As informações ainda não foram salvas.");
inline const QString discardButton = QStringLiteral("Descartar compromisso");
inline const QString keepEditingButton = QStringLiteral("Continuar editando");

Outcome afterPopoverClosed(bool popoverFinished, bool draftExists,
                           TimelineMeetingSubmissionPhase phase);

// `sameDraft`: the block that closed is still the one drawn. `settled`: the coordinator's
// resolution names that block's attempt.
Outcome onNextTurn(bool sameDraft, bool settled, TimelineMeetingSubmissionPhase phase);

} // namespace TimelineDraftClosing
