/*
 * Holds the typed values of a new project and passes them to the host on save. The change signal
 * comes from the fields whose display or effect on saving must be refreshed, while the free-text
 * detail and the address are stored silently. Neither saving nor cancelling clears the draft here.
 */
#include "Tasks/Projects/ProjectCreationFormModel.h"

#include "Tasks/Projects/ProjectScreenHost.h"

ProjectCreationFormModel::ProjectCreationFormModel(ProjectScreenHost& host, QObject* parent)
    : QObject(parent), m_host(host)
{
}

void ProjectCreationFormModel::setName(const QString& name)
{
    // Setting the same text again is silent, so a view that writes back what it was just told
    // causes no further signal.
    if (m_draft.name == name)
        return;
    m_draft.name = name;
    emit changed();
}

void ProjectCreationFormModel::setDetail(const QString& detail)
{
    m_draft.detail = detail;
}

void ProjectCreationFormModel::setColorName(const QString& colorName)
{
    if (m_draft.colorName == colorName)
        return;
    m_draft.colorName = colorName;
    emit changed();
}

void ProjectCreationFormModel::setRepositoryURL(const QString& url)
{
    m_draft.repositoryURL = url;
}

bool ProjectCreationFormModel::canSave() const
{
    // A name of spaces alone does not count, though the draft keeps those spaces.
    return !m_draft.name.trimmed().isEmpty();
}

// The draft goes exactly as typed: the window's command trims and checks it.
void ProjectCreationFormModel::save()
{
    if (canSave())
        m_host.createProject(m_draft);
}

void ProjectCreationFormModel::cancel()
{
    m_host.cancelProjectCreation();
}

#include "moc_ProjectCreationFormModel.cpp"
