/*
 * Passes a local erasure on to the feature model; with the model gone, does nothing.
 */
#include "Bible/Feature/BibleLocalDataHook.h"

#include "Bible/Feature/BibleFeatureModel.h"

BibleLocalDataHook::BibleLocalDataHook(BibleFeatureModel& model) : m_model(&model) {}

LocalDataErasure BibleLocalDataHook::eraseLocal()
{
    if (m_model)
        m_model->resetEphemeralWorkspaceState();
    return {};
}
