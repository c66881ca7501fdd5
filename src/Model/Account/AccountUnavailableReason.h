// Why this build cannot offer the account features.
#pragma once

enum class AccountUnavailableReason {
    // No way to sign in exists.
    missingEntitlement,
    backendNotConfigured,
    // The backend's address is set but is not a valid one.
    backendMisconfigured,
};
