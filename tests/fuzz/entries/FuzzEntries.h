// One entry per reader of outside input: the bytes a fuzzer makes, or a seed file, handed to the
// real reader as a server, a file or the desktop would hand them; false when something the
// reader promises did not hold (a record it read that it cannot write and read back). Each entry
// is built into its libFuzzer target and into the seed suite of the ordinary test build.
#pragma once

#include <QByteArray>

namespace Fuzz {

// The Bible pack the download server sends, pinned to its own size and digest so that the
// install reaches the corpus validator; nothing but the one pack may be left in the folder.
bool bibleDownload(const QByteArray& input);
// Jira and Asana: their answers (identity, sites, search and task pages) and page cursors,
// the rate-limit headers (one "name: value" a line), the stored session, the local plan
// overlay and the providers' dates.
bool externalTasks(const QByteArray& input);
// The pages of the Google calendars and their events.
bool googleCalendar(const QByteArray& input);
// Gmail's and Outlook's lists and messages, and the HTML of a mail body made text.
bool mailMessages(const QByteArray& input);
// The token answers of the sign-ins and the tokens kept for Google and Microsoft.
bool oauthTokens(const QByteArray& input);
// The feedback queue's candidate and its consent receipt, as their files hold them.
bool feedbackQueue(const QByteArray& input);
// A Markdown note as another editor left it, read, written back and read again.
bool markdownNotes(const QByteArray& input);
// URLs the desktop hands the application's scheme, offered to a waiting sign-in.
bool schemeCallback(const QByteArray& input);
// The backend's records and envelopes: the first byte picks the record, the rest is its document.
// A record that reads and has a writer must read back from what it writes.
bool wireRecords(const QByteArray& input);
// The release manifest the update check downloads.
bool updateManifest(const QByteArray& input);
// A JSON export or automatic backup, as an import or a restore reads it.
bool localDataDocument(const QByteArray& input);
// An event of the desktop's calendar store in iCalendar.
bool iCalendarEvents(const QByteArray& input);
// The stored routines, their answers and one occurrence's record: the first byte picks which.
bool routines(const QByteArray& input);
// What the on-device model answers: the day's order, the inbox digest's cache entry and a task
// drafted from a typed sentence; the first byte picks which.
bool modelReplies(const QByteArray& input);
// A page of the Microsoft calendar's events.
bool microsoftCalendar(const QByteArray& input);

} // namespace Fuzz
