// The confirmation of a disconnect: which provider, which account, and the destructive button.
#pragma once

#include "Integrations/ConnectedApps/DisconnectRequest.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppSheet.h"

class DisconnectAccountSheet final : public ConnectedAppSheet {
    Q_OBJECT
public:
    explicit DisconnectAccountSheet(const DisconnectRequest& request, QWidget* parent);

signals:
    void confirmed();
};
