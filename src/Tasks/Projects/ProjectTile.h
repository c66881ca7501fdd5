// The figures and texts of one top-level project's tile on the projects page, computed anew
// from the records each time the page is brought up to date.
#pragma once

#include <QString>

class Project;

struct ProjectTile {
    Project* project = nullptr;
    // Open tasks of the project and of every project below it.
    int openTaskCount = 0;
    int childCount = 0;
    // Its own repositories; inherited ones are not counted.
    int repositoryCount = 0;
    bool isSelected = false;

    QString descriptionText() const;
    // "aberta" for one task, else "abertas".
    QString openWord() const;
    // Empty at zero.
    QString subprojectText() const;
    QString repositoryText() const;
    QString accessibilityValue() const;

    QString pinTooltip() const;
    QString pinAccessibilityLabel() const;
    QString pinAccessibilityValue() const;
    // The context menu's pin entry and its symbol.
    QString pinMenuTitle() const;
    QString pinMenuSymbol() const;
};
