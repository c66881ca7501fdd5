// The sheet that asks "Abrir reunião?" before a meeting link goes to the default browser. It
// opens only an http or https link with a host, and nothing while the process runs isolated.
#pragma once

#include "Timeline/TimelinePopoverContent.h"

#include <QDialog>
#include <functional>

namespace DesignSystem {
class StyledButton;
}

class MeetingLinkConfirmation : public QDialog {
public:
    MeetingLinkConfirmation(const MeetingLinkConfirmationContent& content,
                            QWidget* parent = nullptr);
    DesignSystem::StyledButton* confirmButton() const { return m_confirm; }
    // Opens the URL; the default hands it to QDesktopServices.
    std::function<void(const QUrl&)> openURL;

    void confirm();

private:
    MeetingLinkConfirmationContent m_content;
    DesignSystem::StyledButton* m_confirm;
};
