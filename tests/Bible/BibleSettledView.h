// A Bible view brought to rest before a test reads it: its posted layouts done and its fades
// finished, so what is measured or pictured is what stays on screen.
#pragma once

#include "DesignSystem/Controls/AnimatedValue.h"

#include <QCoreApplication>
#include <QWidget>

namespace BibleTesting {

inline void settleView(QWidget& view)
{
    for (int pass = 0; pass < 6; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    for (auto* animation : view.findChildren<DesignSystem::AnimatedValue*>())
        animation->finish();
    QCoreApplication::processEvents();
}

} // namespace BibleTesting
