// The Bible page's workspace bar: the tabs of the reading, study, translation and assistant
// workspaces (scrolling sideways when the window is narrow) and the round sources button,
// which always shows. A press makes its workspace the page's.
#pragma once

#include "Bible/Workspace/BibleWorkspace.h"

#include <QWidget>

#include <map>

class BibleWorkspacePage;
class BibleWorkspaceTabButton;

class BibleWorkspaceBar : public QWidget {
    Q_OBJECT
public:
    explicit BibleWorkspaceBar(BibleWorkspacePage& page, QWidget* parent = nullptr);

    BibleWorkspaceTabButton* tab(BibleWorkspace workspace) const { return m_tabs.at(workspace); }
    void refresh();

private:
    BibleWorkspacePage& m_page;
    std::map<BibleWorkspace, BibleWorkspaceTabButton*> m_tabs;
};
