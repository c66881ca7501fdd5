// Where the inbox's reading of its accounts stands, as one value: whether the accounts are
// known and any connected, whether a load runs, and what the last one could not read. The list's
// stand-in follows from it alone, so a change of one part cannot leave the others behind.
#pragma once

#include <QString>
#include <optional>

struct InboxLoadState {
    enum class Accounts { unknown, none, connected };

    Accounts accounts = Accounts::unknown;
    bool isLoading = false;
    // No message could be read: said in place of the list.
    std::optional<QString> error;
    // Some accounts could not be read and their earlier messages stay: said above the list.
    std::optional<QString> refreshFailure;

    bool isConnected() const { return accounts == Accounts::connected; }
    // Nothing read or running; the accounts stay as they were known.
    void clearReading()
    {
        isLoading = false;
        error.reset();
        refreshFailure.reset();
    }
    bool operator==(const InboxLoadState&) const = default;
};
