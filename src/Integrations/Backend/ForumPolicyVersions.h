// A pair of versions of the forum's documents: its disclosure text and its rules.
#pragma once

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

#include <QString>

struct ForumPolicyVersions {
    QString disclosureVersion;
    QString rulesVersion;

    static ForumPolicyVersions decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumPolicyVersions&) const = default;
};
