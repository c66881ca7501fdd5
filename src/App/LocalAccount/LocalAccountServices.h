// The services the local-account deletion settles besides the store, the Keychain, the
// application's files, its notifications and its preferences: the remote side (shared usage
// totals and improvement ideas, the forum session) before anything local goes, and the
// in-memory state of the connected services afterwards. Each answers as a service that has
// nothing to settle; a window whose services hold such state overrides what it needs.
#pragma once

#include <QFuture>

class LocalAccountServices {
public:
    virtual ~LocalAccountServices() = default;

    // True when the remote deletion could not be finished now and will be repeated at the
    // next sign-in of the same account.
    virtual QFuture<bool> prepareUsageSharingForReset() { return QtFuture::makeReadyFuture(false); }
    virtual QFuture<bool> prepareInsightSharingForReset()
    {
        return QtFuture::makeReadyFuture(false);
    }
    // Ends the forum session; the forum account stays.
    virtual QFuture<void> signOutOfForum() { return QtFuture::makeReadyFuture(); }

    virtual void clearGoogleEventsCache() {}
    virtual void clearInboxDigest() {}
    // False when the local improvement queue could not be removed.
    virtual bool removeFeedbackQueue() { return true; }
    virtual void resetExternalTaskSurface() {}
    virtual void forgetNotesConnection() {}
    // False when some local notes drafts could not be removed.
    virtual bool resetNotesEditor() { return true; }
    // False when the calendar connection could not be confirmed as ended.
    virtual bool disconnectCalendar() { return true; }
};
