// The hook's memory walk ("walk"), in the application as the user runs it: from the first frame,
// once the process has settled (three seconds, then a second under 5 % of a core), every
// destination of the window's sidebar is clicked in turn, Today last, each left until the process
// is quiet again (its workers done); then the window is left on Today past its wait before it
// gives the heap's free memory back. It prints, in kilobytes, a line "walk-start RSS HWM HEAP"
// before the first destination, one "walk-page ADDED HEAP_ADDED SETTLED TITLE" per destination
// (what the resident set and the heap in use grew by while it opened; SETTLED 0 when it never went
// quiet) and "walk-end RSS HWM HEAP", then ends the application. With ORV_BENCH_WALK_LEFT=1 it
// goes back to Today after each destination and, past the trim and quiet, prints
// "walk-left RSS HEAP TITLE": what the process holds once that destination was left.
// With ORV_BENCH_WALK_PREPARE=1 the walk also answers what a first visit asks, as a user does:
// the Bible's consent (unless ORV_BENCH_WALK_BIBLE=0), the notes folder (the one
// ORV_BENCH_NOTES_FOLDER names, chosen in the folder dialog and imported from the sheet that
// follows) and the Dashboard's period (the last 30 days).
// ORV_BENCH_WALK_ONLY ("Dashboard|Próximas") opens only the destinations of those titles, each
// followed by Today; ORV_BENCH_WALK_TAG ("cliente") also opens that tag's page from the toolbar's
// "Etiquetas". With ORV_BENCH_WALK_FRAMES=1 the walk also watches the window's frames
// (WindowFrames.h) and prints before each "walk-page" a line "walk-open LAST FIRST FRAMES CPU
// TITLE": from the click to the last frame put on screen before the process went quiet, and to the
// first, in microseconds, the frames up to that last one, and the interface thread's CPU time from
// the click to that last frame, in microseconds.
#pragma once

void startSidebarWalk();
