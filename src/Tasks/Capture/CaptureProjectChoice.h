// The project a captured task goes to: none, an existing project, or a new one by name.
#pragma once

#include <QString>

class Project;

struct CaptureProjectChoice {
    enum class Kind { none, existing, create };

    Kind kind = Kind::none;
    Project* project = nullptr; // for existing
    QString name;               // for create: the trimmed name

    static CaptureProjectChoice none() { return {}; }
    static CaptureProjectChoice existing(Project* p) { return {Kind::existing, p, {}}; }
    static CaptureProjectChoice create(const QString& n) { return {Kind::create, nullptr, n}; }

    bool operator==(const CaptureProjectChoice&) const = default;
};
