// The sheet that shows GitHub's user code while the device flow waits for the user's grant;
// "Abrir GitHub" opens the verification page (only when pressed) and the expiry is told in
// whole minutes.
#pragma once

#include "Integrations/GitHub/GitHubDeviceCode.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppSheet.h"

#include <functional>

class QLabel;

class GitHubDeviceCodeSheet final : public ConnectedAppSheet {
public:
    GitHubDeviceCodeSheet(const GitHubDeviceCode& code, std::function<void()> openGitHub,
                          QWidget* parent);

    static QString expiryText(qint64 expiresIn);
    QLabel* userCodeLabel() const { return m_userCode; }

private:
    QLabel* m_userCode;
};
