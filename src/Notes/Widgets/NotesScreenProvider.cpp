#include "Notes/Widgets/NotesScreenProvider.h"

#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Service/NotesServices.h"
#include "Notes/Widgets/NotesView.h"

NotesScreenProvider::NotesScreenProvider(NotesServices& services,
                                         std::function<void()> openAccessSettings)
    : m_services(services), m_openAccessSettings(std::move(openAccessSettings))
{
}

// The view goes before the model it draws.
NotesScreenProvider::~NotesScreenProvider()
{
    delete m_view.data();
    m_model.reset();
}

NotesView* NotesScreenProvider::view() const
{
    return m_view;
}

QWidget* NotesScreenProvider::makePage(const TaskFilter&)
{
    if (m_view)
        return m_view;
    m_model = std::make_unique<NotesPageModel>(m_services.service(), m_services.editor());
    m_view = new NotesView(*m_model, m_openAccessSettings);
    return m_view;
}

void NotesScreenProvider::showPage(const TaskFilter&)
{
    // The page model follows the service and the editor itself.
}
