// The warnings above the notes list while connected: the editor's message while its pane is
// hidden or its draft cannot be read (with "Preservar arquivo e continuar"), the draft of a
// folder no longer chosen with its ways out, and the service's message (with "Escolher pastas"
// while a chosen folder cannot be found).
#pragma once

#include "Notes/Records/NotesFolder.h"

#include <QWidget>
#include <optional>

class NotesPageModel;
class NotesWarningLine;
class QBoxLayout;
class QToolButton;
namespace DesignSystem {
class AppActionButton;
}

class NotesBanners final : public QWidget {
public:
    explicit NotesBanners(NotesPageModel& page, QWidget* parent = nullptr);

    void refresh();

private:
    NotesPageModel& m_page;
    QWidget* m_editorBanner;
    NotesWarningLine* m_editorError;
    DesignSystem::AppActionButton* m_preserve;
    QWidget* m_unavailableDraft;
    QToolButton* m_keepElsewhere;
    DesignSystem::AppActionButton* m_discard;
    NotesWarningLine* m_serviceError;
    DesignSystem::AppActionButton* m_chooseAgain;
    // What the banners show: they are set again only when this changed, as the screen asks at
    // every poll of the folder.
    struct State {
        std::optional<QString> editorError;
        bool offersPreserve = false;
        bool showsUnavailableDraft = false;
        QList<NotesFolder> folders;
        bool canKeepElsewhere = false;
        bool canDiscard = false;
        std::optional<QString> serviceError;
        bool choosesFoldersAgain = false;
        bool operator==(const State&) const = default;
    };
    std::optional<State> m_shown;
};
