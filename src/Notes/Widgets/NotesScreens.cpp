/*
 * Puts the notes destination into a window's search, sidebar and palette, and gives it a page when
 * the process has notes services. The static registration at the end names addNotesArea, which
 * looks the services up, passes them to addNotesScreens and then hooks notes into the deletion of
 * local data. The services are held by reference throughout, so they must outlive the areas.
 */
#include "Notes/Widgets/NotesScreens.h"

#include "Model/Account/LocalDataHooks.h"
#include "Notes/Markdown/MarkdownNotesProvider.h"
#include "Notes/NotesPages.h"
#include "Notes/Service/NotesLocalDataHook.h"
#include "Notes/Service/NotesServices.h"
#include "Notes/Widgets/DesktopNotesFolderChooser.h"
#include "Notes/Widgets/NotesScreenProvider.h"
#include "Platform/Async/Timers.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// fromLocalFile() escapes what a URL would misread: a '#' in a folder name stays part of the path
// instead of starting a fragment.
bool openOnDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

void addNotesScreens(ScreenAreas& areas, const NotesScreenInputs& inputs)
{
    areas.addSearchPage({TaskFilter(NotesPages::notes), 1100});
    areas.addSidebarPlace(
        {TaskFilter(NotesPages::notes), SidebarPlace::Section::intelligence, 200});
    areas.addPalettePage(
        {QStringLiteral("Abrir Anotações"), QStringLiteral("Pastas de notas deste computador"),
         QStringLiteral("square.and.pencil"), TaskFilter(NotesPages::notes), 1200});
    // Checked only after the entries above are added, so the destination can be found even without
    // services.
    if (!inputs.services)
        return;
    NotesServices& services = *inputs.services;
    // The roots are read when the callback runs, so a folder chosen later counts. With several
    // roots the first is opened; with none nothing happens.
    auto* provider = areas.add(std::make_unique<NotesScreenProvider>(services, [&services] {
        const QStringList roots = services.provider().roots();
        if (!roots.isEmpty())
            openOnDesktop(roots.front());
    }));
    areas.addPage(NotesPages::notes, *provider);
}

std::unique_ptr<NotesServices> makeDesktopNotesServices(const ProcessFlags& flags,
                                                        const Platform::Clock& clock)
{
    return std::make_unique<NotesServices>(
        NotesServices::Parts{flags, clock, Platform::Timers::system(),
                             std::make_unique<DesktopNotesFolderChooser>(), openOnDesktop});
}

namespace {

// The page and the part of the local account's deletion that forgets the notes folders, when the
// process has notes.
void addNotesArea(ScreenAreas& areas, AreaServices& services)
{
    // May be null, which addNotesScreens accepts; the deletion hook needs the service and the
    // editor, so it is added only when there are services.
    NotesServices* notes = services.find<NotesServices>();
    addNotesScreens(areas, {notes});
    if (notes)
        services.need<LocalDataHooks>().add(
            std::make_shared<NotesLocalDataHook>(notes->service(), notes->editor()));
}

const AreaRegistration notesArea{700, &addNotesArea};

} // namespace
