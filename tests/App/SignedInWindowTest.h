// A window test whose account session is signed in against the contract backend on 127.0.0.1:
// the live session of the connected services, with a keyring in memory, a browser that only
// records pages, the test's timers and a folder of its own, signed in with a provisional name
// before the window is made; the forum reads the backend through that session.
#pragma once

#include "ContractServer.h"
#include "Forum/ForumSignedInSession.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/Services/ConnectedServices.h"
#include "ManualTimers.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "RecordingBrowser.h"
#include "TempFolder.h"
#include "WindowTest.h"

#include <memory>

namespace TestSupport {

class SignedInWindowTest : public WindowTest {
protected:
    SignedInWindowTest();
    ~SignedInWindowTest() override;

    // The member signed in, as the backend keeps it.
    ContractBackend::Member& member();
    // The member may moderate the forum, and has accepted its rules.
    void makeModerator();
    std::unique_ptr<MainWindow> shownSignedInWindow(QSize size = defaultSize);

    ContractBackend::ContractServer server{fixedClock};
    Platform::InMemoryKeychain keychain;
    RecordingBrowser browser;
    ManualTimers timers;
    TempFolder folder;
    std::unique_ptr<ConnectedServices> signedIn;
    std::unique_ptr<ForumSignedInSession> forum;
};

} // namespace TestSupport
