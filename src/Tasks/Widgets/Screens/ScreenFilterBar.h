// The filter bar of a task screen bound to the window's shared search and chips: the user's
// search and chip edits go to the host (an edit by hand, of chips or of the engagement kinds,
// leaves the chosen quick filter), and `show` draws the host's search, chips, projects and tags.
#pragma once

class ScreenHost;
class TaskFilterBar;

namespace ScreenFilterBar {

void connect(TaskFilterBar& bar, ScreenHost& host);
void show(TaskFilterBar& bar, ScreenHost& host);

} // namespace ScreenFilterBar
