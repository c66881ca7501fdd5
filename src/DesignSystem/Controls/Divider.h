// A hairline between sections, in the separator colour of the current appearance, resolved
// each time it paints. It may start some points in from the leading edge, as a list's
// dividers do under an icon column.
#pragma once

#include <QWidget>

namespace DesignSystem {

class Divider : public QWidget {
public:
    explicit Divider(int leadingIndent = 0, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_leadingIndent;
};

} // namespace DesignSystem
