// Two framed surfaces: a titled card for the sections of a detail panel, and the rounded card
// that frames a table.
#pragma once

#include <QWidget>

namespace DesignSystem {

class AppCardSurface;

class AppDetailSidebarSection : public QWidget {
public:
    AppDetailSidebarSection(const QString& title, const QString& systemImage, bool usesBrandPalette,
                            QWidget* content, QWidget* parent = nullptr);
};

class AppTableSurface : public QWidget {
public:
    explicit AppTableSurface(QWidget* content, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_content;
};

} // namespace DesignSystem
