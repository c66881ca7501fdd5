// The detail column's pane for one calendar event: the header, when, in which calendar and
// where, the "Links" box (join through the link confirmation, open the event, read the
// meeting notes) and "Criar tarefa", which asks the host for the review sheet.
#pragma once

#include "Calendar/Screen/CalendarEventDetailContent.h"
#include "Calendar/Widgets/MeetingNotesSheet.h"
#include "Timeline/Widgets/MeetingLinkConfirmation.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace DesignSystem {
class StyledButton;
}

class CalendarEventDetailView : public QWidget {
public:
    // `notes` are what the meeting notes sheet reads with.
    CalendarEventDetailView(const CalendarEventDetailContent& content,
                            std::function<void()> requestTaskReview,
                            MeetingNotesModel::Services notes, QWidget* parent = nullptr);

    // Opens an accepted event link; the default hands it to QDesktopServices.
    std::function<void(const QUrl&)> openURL;

    DesignSystem::StyledButton* joinButton() const { return m_join; }
    DesignSystem::StyledButton* openEventButton() const { return m_openEvent; }
    DesignSystem::StyledButton* notesButton() const { return m_notes; }
    DesignSystem::StyledButton* createTaskButton() const { return m_createTask; }
    MeetingLinkConfirmation* joinConfirmation() const { return m_confirmation; }
    MeetingNotesSheet* notesSheet() const { return m_notesSheet; }

private:
    void confirmJoin();
    void showNotes();
    void openEvent();

    CalendarEventDetailContent m_content;
    MeetingNotesModel::Services m_notesServices;
    DesignSystem::StyledButton* m_join = nullptr;
    DesignSystem::StyledButton* m_openEvent = nullptr;
    DesignSystem::StyledButton* m_notes = nullptr;
    DesignSystem::StyledButton* m_createTask = nullptr;
    QPointer<MeetingLinkConfirmation> m_confirmation;
    QPointer<MeetingNotesSheet> m_notesSheet;
};
