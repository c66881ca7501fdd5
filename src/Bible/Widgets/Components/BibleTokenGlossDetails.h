// "Sentidos e fontes" of an original word: every Portuguese and English dictionary gloss the
// local index gave it, each with its source footer, under a note that they are not a
// contextual translation; while a language's glosses are missing, what stands for them.
// Collapsed until opened; the owner keeps whether it is open across its rebuilds.
#pragma once

#include "Bible/Widgets/Components/BibleDisclosure.h"

#include <BibleKit/Domain/OriginalToken.h>

class BibleFeatureModel;

class BibleTokenGlossDetails final : public BibleDisclosure {
    Q_OBJECT
public:
    BibleTokenGlossDetails(const BibleFeatureModel& model, const BibleKit::OriginalToken& token,
                           QWidget* parent = nullptr);
};
