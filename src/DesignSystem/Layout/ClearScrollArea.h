// A frameless scroll view that lets the window's background show through it and its content.
// Sideways, the content keeps its own size and scrolls both ways; otherwise it fits the width
// and scrolls only up and down.
#pragma once

class QScrollArea;
class QWidget;

namespace DesignSystem {

enum class ScrollDirections { vertical, both };

QScrollArea* clearScrollArea(QWidget* content, ScrollDirections directions);

} // namespace DesignSystem
