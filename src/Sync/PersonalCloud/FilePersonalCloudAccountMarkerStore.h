// The account marker as the file "personal-cloud-account.marker": in the application's folder,
// or in a folder the caller names. The folder is made owner-only (0700) when missing, the file
// is written atomically and owner-only (0600). Keeps no state but its folder; file system
// failures come back in the system's words.
#pragma once

#include "Sync/PersonalCloud/PersonalCloudAccountMarkerStoring.h"

class FilePersonalCloudAccountMarkerStore final : public PersonalCloudAccountMarkerStoring {
public:
    explicit FilePersonalCloudAccountMarkerStore(std::optional<QString> directory = std::nullopt);

    Platform::Result<std::optional<PersonalCloudAccountMarker>, QString>
    loadMarker() const override;
    Platform::Result<void, QString> saveMarker(const PersonalCloudAccountMarker& marker) override;
    Platform::Result<void, QString> clearMarker() override;

    static constexpr const char* fileName = "personal-cloud-account.marker";

private:
    Platform::Result<QString, QString> fileURL(bool createDirectory) const;

    std::optional<QString> m_directory;
};
