#include "Notes/Widgets/NotesScreens.h"

#include "Notes/Markdown/MarkdownNotesProvider.h"
#include "Notes/Service/NotesServices.h"
#include "Notes/Widgets/DesktopNotesFolderChooser.h"
#include "Notes/Widgets/NotesScreenProvider.h"
#include "Platform/Async/Timers.h"
#include "Screens/Widgets/ScreenAreas.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

bool openOnDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

void addNotesScreens(ScreenAreas& areas, const NotesScreenInputs& inputs)
{
    areas.addPalettePage({QStringLiteral("Abrir Anotações"),
                          QStringLiteral("Pastas de notas deste computador"),
                          QStringLiteral("square.and.pencil"), TaskFilter::Kind::notes, 1200});
    if (!inputs.services)
        return;
    NotesServices& services = *inputs.services;
    areas.add(std::make_unique<NotesScreenProvider>(services, [&services] {
        const QStringList roots = services.provider().roots();
        if (!roots.isEmpty())
            openOnDesktop(roots.front());
    }));
}

std::unique_ptr<NotesServices> makeDesktopNotesServices(const ProcessFlags& flags,
                                                        const Platform::Clock& clock)
{
    return std::make_unique<NotesServices>(
        NotesServices::Parts{flags, clock, Platform::Timers::system(),
                             std::make_unique<DesktopNotesFolderChooser>(), openOnDesktop});
}
