// What the reader says about its translation: the name, its abbreviation and language, why it
// is here, its licence and the source's version. A popup under the information button that
// closes on a click outside or on Escape.
#pragma once

#include "DesignSystem/Controls/ClosingPopup.h"

namespace BibleKit {
struct BibleTranslation;
}

class BibleTranslationInfoPopover : public DesignSystem::ClosingPopup {
    Q_OBJECT
public:
    BibleTranslationInfoPopover(const BibleKit::BibleTranslation& translation,
                                std::function<void()> closed);
};
