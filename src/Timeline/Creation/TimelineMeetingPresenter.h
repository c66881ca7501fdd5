// A window's registration with the process's coordinator of meetings saved from its timelines:
// the coordinator (none: meetings are not saved from a timeline) and the id the window claims
// its attempts' recovery and open drafts with.
#pragma once

#include <QUuid>

class TimelineMeetingSubmissionCoordinator;

struct TimelineMeetingPresenter {
    TimelineMeetingSubmissionCoordinator* coordinator = nullptr;
    QUuid id;
};
