// What a place with nothing to show says instead: a large symbol, a title and a description,
// centred and wrapped. Read by a screen reader as the title with the description.
#pragma once

#include <QWidget>

namespace DesignSystem {

class ContentUnavailableView : public QWidget {
public:
    ContentUnavailableView(const QString& systemImage, const QString& title,
                           const QString& description, int symbolSize = 36,
                           QWidget* parent = nullptr);
};

} // namespace DesignSystem
