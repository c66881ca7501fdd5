// What the new-project form hands the window.
#pragma once

#include <QString>

struct ProjectCreationDraft {
    QString name;
    QString detail;
    QString colorName = QStringLiteral("blue");
    QString repositoryURL;

    bool operator==(const ProjectCreationDraft&) const = default;
};
