// A project the capture form offers, copied when the form opens: its stable ID finds the project
// again at submit, and its name is what the menu shows, even after the project is gone.
#pragma once

#include <QList>
#include <QString>

class Project;

struct CaptureProjectOption {
    QString id;
    QString name;

    static QList<CaptureProjectOption> of(const QList<Project*>& projects);

    bool operator==(const CaptureProjectOption&) const = default;
};
