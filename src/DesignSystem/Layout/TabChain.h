// Telling Tab the reading order of controls made at different times.
#pragma once

#include <QList>

class QWidget;

namespace DesignSystem {

// Tab goes from each control of `order` to the next, whatever order they were made in.
void chainTabOrder(const QList<QWidget*>& order);

} // namespace DesignSystem
