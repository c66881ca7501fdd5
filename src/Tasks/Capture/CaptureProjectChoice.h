// The project a captured task goes to: none, an existing project, or a new one by name.
#pragma once

#include "Tasks/Capture/CaptureProjectOption.h"

#include <QString>

struct CaptureProjectChoice {
    enum class Kind { none, existing, create };

    Kind kind = Kind::none;
    QString projectID; // for existing: the project's stable ID
    QString name;      // for existing: its name as offered; for create: the trimmed name

    static CaptureProjectChoice none() { return {}; }
    static CaptureProjectChoice existing(const CaptureProjectOption& option)
    {
        return {Kind::existing, option.id, option.name};
    }
    static CaptureProjectChoice create(const QString& n) { return {Kind::create, {}, n}; }

    bool operator==(const CaptureProjectChoice&) const = default;
};
