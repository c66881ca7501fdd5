// The four cards placed as DashboardLayout decides for the width they get: two columns, the
// composition beside the status strip, or one column. Each card is the shared card surface
// around its section; the sections learn their inner widths from here.
#pragma once

#include "ActivityScreens/Dashboard/DashboardLayout.h"

#include <QHash>
#include <QWidget>
#include <functional>

class DashboardCards : public QWidget {
public:
    // The sections, each wrapped here in a card.
    DashboardCards(QWidget* composition, QWidget* status, QWidget* trend, QWidget* context,
                   QWidget* parent = nullptr);

    // The decision for a page of `pageWidth` with these buckets; the cards move on the next
    // layout pass.
    void arrange(const DashboardLayout& layout);
    const DashboardLayout& layout() const { return m_layout; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A card whose content changed its size lays itself out again; the cards follow it, as no
    // layout above the cards would tell them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Places (or only measures) the cards in `width`; gives the height they take.
    int place(int width, bool move) const;
    int heightAt(const QWidget* card, int width) const;

    QWidget* m_composition;
    QWidget* m_status;
    QWidget* m_trend;
    QWidget* m_context;
    // Each card's section.
    QHash<const QWidget*, const QWidget*> m_sections;
    DashboardLayout m_layout;
    mutable QHash<std::pair<const QWidget*, int>, int> m_heights;
};
