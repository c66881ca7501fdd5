// The content of the morphology popover of a studied word: its code and each decoded part with
// its explanation, or the note that the source gave none, and a second page on what morphology
// is. The page changes in place; a popover opened anew starts on the details.
#pragma once

#include "Bible/Presentation/BibleMorphologyExplanation.h"

#include <QWidget>

class QVBoxLayout;

class QAbstractButton;

class BibleMorphologyPopover : public QWidget {
public:
    explicit BibleMorphologyPopover(std::optional<BibleKit::Morphology> morphology,
                                    QWidget* parent = nullptr);

    BibleMorphologyPopoverPage page() const { return m_page; }
    void setPage(BibleMorphologyPopoverPage page);
    // The details' "O que é morfologia?" or the overview's way back; null where not shown.
    QAbstractButton* pageButton() const { return m_pageButton; }

private:
    void rebuild();
    void addDetails();
    void addOverview();

    std::optional<BibleKit::Morphology> m_morphology;
    BibleMorphologyPopoverPage m_page = BibleMorphologyPopoverPage::details;
    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
    QAbstractButton* m_pageButton = nullptr;
};
