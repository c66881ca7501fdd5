// Where the personal cloud sync keeps this computer's account marker.
#pragma once

#include "Sync/PersonalCloud/PersonalCloudAccountMarker.h"

#include <QString>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

class PersonalCloudAccountMarkerStoring {
public:
    virtual ~PersonalCloudAccountMarkerStoring() = default;
    // None when no marker is stored; a marker that does not read is an error.
    virtual Platform::Result<std::optional<PersonalCloudAccountMarker>, QString>
    loadMarker() const = 0;
    virtual Platform::Result<void, QString>
    saveMarker(const PersonalCloudAccountMarker& marker) = 0;
    // A missing marker is no error.
    virtual Platform::Result<void, QString> clearMarker() = 0;
};
