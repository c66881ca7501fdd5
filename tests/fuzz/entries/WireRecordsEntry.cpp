/*
 * Feeds one fuzz input to one of a table of JSON record decoders and reports whether that decoder
 * kept its promise. The table mixes two kinds of reader: one decodes and drops the result, the
 * other also encodes what it decoded and decodes that text again. Each has the same shape,
 * document in and verdict out, so pickedByFirstByte can choose among them. A false verdict travels
 * back through the entry to the fuzz target, which aborts on it. A document the decoder turns down
 * is no failure for either kind.
 */
#include "FuzzEntries.h"

#include "EntryParts.h"

#include "Integrations/Backend/AdminDirectoryRecords.h"
#include "Integrations/Backend/ForumAccountRecords.h"
#include "Integrations/Backend/ForumBackendEnvelopes.h"
#include "Integrations/Backend/ForumCapabilities.h"
#include "Integrations/Backend/ForumComment.h"
#include "Integrations/Backend/ForumCommentDraft.h"
#include "Integrations/Backend/ForumCommentUpdate.h"
#include "Integrations/Backend/ForumModerationAction.h"
#include "Integrations/Backend/ForumModerationAuditMetadata.h"
#include "Integrations/Backend/ForumModerationCase.h"
#include "Integrations/Backend/ForumModerationQuery.h"
#include "Integrations/Backend/ForumModerationRequest.h"
#include "Integrations/Backend/ForumPageCursor.h"
#include "Integrations/Backend/ForumPolicyStatus.h"
#include "Integrations/Backend/ForumPolicyVersions.h"
#include "Integrations/Backend/ForumPost.h"
#include "Integrations/Backend/ForumPostCounters.h"
#include "Integrations/Backend/ForumPostDetail.h"
#include "Integrations/Backend/ForumPostDraft.h"
#include "Integrations/Backend/ForumPostPage.h"
#include "Integrations/Backend/ForumPostUpdate.h"
#include "Integrations/Backend/ForumPrivateSubmissionReceipt.h"
#include "Integrations/Backend/ForumProfile.h"
#include "Integrations/Backend/ForumPublicAuthor.h"
#include "Integrations/Backend/ForumReactionSummary.h"
#include "Integrations/Backend/ForumReport.h"
#include "Integrations/Backend/ForumReportDraft.h"
#include "Integrations/Backend/ForumSession.h"
#include "Integrations/Backend/ForumTarget.h"
#include "Integrations/Backend/WireCoding.h"
#include "Platform/Json/JsonWriter.h"

#include <array>

namespace {

// The verdict is fixed: a refused document and a decoded one both pass, so this reader can only
// fail by crashing or tripping a check while decoding.
template <class T> bool read(const QByteArray& document)
{
    (void)WireCoding::decodeDocument<T>(document);
    return true;
}

// Holds a record to its own output: whatever decodeDocument accepts, encode and writeJson must
// turn into text that decodeDocument accepts again. The two records are not compared, so the
// promise covers acceptance and not equal values.
template <class T> bool readAndWriteBack(const QByteArray& document)
{
    const auto record = WireCoding::decodeDocument<T>(document);
    // Most fuzz inputs may be no valid record, and with nothing decoded there is nothing to write
    // back.
    if (!record)
        return true;
    const auto written = Platform::writeJson(record->encode());
    // A record that was read but can't be written counts as a broken promise too; the short
    // circuit keeps value() from being asked of a failed write.
    return written.ok() && WireCoding::decodeDocument<T>(written.value()).has_value();
}

namespace Envelopes = ForumBackendEnvelopes;

// The array's length follows from the list, so a new record needs a row and no count. A type
// listed under readAndWriteBack must have encode(), or the row does not compile; read asks for
// decoding alone.
constexpr auto readers = std::to_array<Fuzz::Reader>({
    readAndWriteBack<ForumCapabilities>,
    readAndWriteBack<ForumComment>,
    readAndWriteBack<ForumCommentDraft>,
    readAndWriteBack<ForumCommentUpdate>,
    readAndWriteBack<ForumModerationAction>,
    readAndWriteBack<ForumModerationAuditMetadata>,
    readAndWriteBack<ForumModerationCase>,
    readAndWriteBack<ForumModerationQuery>,
    readAndWriteBack<ForumModerationRequest>,
    readAndWriteBack<ForumPageCursor>,
    readAndWriteBack<ForumPolicyStatus>,
    readAndWriteBack<ForumPolicyVersions>,
    readAndWriteBack<ForumPost>,
    readAndWriteBack<ForumPostCounters>,
    readAndWriteBack<ForumPostDraft>,
    readAndWriteBack<ForumPostUpdate>,
    readAndWriteBack<ForumPrivateSubmissionReceipt>,
    readAndWriteBack<ForumProfile>,
    readAndWriteBack<ForumPublicAuthor>,
    readAndWriteBack<ForumReactionSummary>,
    readAndWriteBack<ForumReport>,
    readAndWriteBack<ForumReportDraft>,
    readAndWriteBack<ForumSession>,
    readAndWriteBack<ForumTarget>,
    read<ForumPostDetail>,
    read<ForumPostPage>,
    read<Envelopes::AppleChallenge>,
    read<Envelopes::AppleWebConfiguration>,
    read<Envelopes::AppleWebBegin>,
    read<Envelopes::AppleWebExchange>,
    read<Envelopes::Profile>,
    read<Envelopes::Policy>,
    read<Envelopes::Submission>,
    read<Envelopes::Comment>,
    read<Envelopes::Reactions>,
    read<Envelopes::BlockedUsers>,
    read<Envelopes::ModerationCases>,
    read<Envelopes::ModerationActions>,
    read<Envelopes::ModerationAction>,
    read<Envelopes::ProfileUsageStatus>,
    read<AdminUserDirectoryPage>,
    read<AdminUserActivityPage>,
    read<AdminDeveloperAccess>,
    read<AppleSessionExchange>,
    read<AccountDeletionResult>,
    read<BlockedForumUser>,
});

} // namespace

bool Fuzz::wireRecords(const QByteArray& input)
{
    return pickedByFirstByte(readers, input);
}
