// The day ruler as assistive technology sees it: one element named after its span, whose
// children are its cards (buttons with their spoken labels and hints), the work boundaries and
// the current-time line.
#pragma once

class QWidget;

// Installs the ruler's accessibility factory, once per process.
void installTodayTimelineRulerAccessibility();
// Tells assistive technology that the ruler's children changed.
void updateTodayTimelineRulerAccessibility(QWidget* ruler);
