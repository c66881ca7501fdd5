// A column laid out flush with its owner's edges, `spacing` apart: the stack of rows inside a
// card, section or popover page that frames them itself.
#pragma once

class QVBoxLayout;
class QWidget;

namespace DesignSystem {

QVBoxLayout* tightColumn(QWidget* owner, int spacing);

} // namespace DesignSystem
