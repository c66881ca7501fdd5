// One numbered piece of evidence the assistant's answer rests on: "[E1] Texto da tradução"
// with its reference, the evidence's text as stored, and the source and version it came from.
#pragma once

#include "Bible/Widgets/Components/BiblePanel.h"
#include "BibleKit/Study/BibleStudyEvidence.h"

class BibleEvidenceCard : public BiblePanel {
public:
    BibleEvidenceCard(const BibleKit::BibleStudyEvidence& evidence, int evidenceNumber,
                      QWidget* parent = nullptr);
};
