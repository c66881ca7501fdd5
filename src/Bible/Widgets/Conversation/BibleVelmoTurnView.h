// One question and answer of the assistant conversation: the question in a bubble at the
// trailing edge, then the answer's panel with its time, text, cited sources (each opening its
// verse in the workspace), what it does not cover, every source consulted and where it came
// from.
#pragma once

#include "Bible/Assistant/BibleVelmoAnalysis.h"

#include <QWidget>

#include <functional>

class BibleDisclosure;
namespace DesignSystem {
class AppActionButton;
}

class BibleVelmoTurnView : public QWidget {
public:
    using OpenReference = std::function<void(const BibleKit::BibleReference&)>;

    BibleVelmoTurnView(const BibleVelmoTurn& turn, OpenReference open, QWidget* parent = nullptr);

    const QList<DesignSystem::AppActionButton*>& citationChips() const { return m_chips; }
    BibleDisclosure* consultedSources() const { return m_sources; }

private:
    QList<DesignSystem::AppActionButton*> m_chips;
    BibleDisclosure* m_sources = nullptr;
};
