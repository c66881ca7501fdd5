// The Bible module's part in deleting the local account: once the store is erased, the
// window's feature model lets go of the reading position, the selection and everything loaded
// for it, and shows the loading screen the next time its page appears. The model stays.
#pragma once

#include "Model/Account/LocalDataHook.h"

#include <QPointer>

class BibleFeatureModel;

class BibleLocalDataHook final : public LocalDataHook {
public:
    explicit BibleLocalDataHook(BibleFeatureModel& model);

    LocalDataErasure eraseLocal() override;

private:
    QPointer<BibleFeatureModel> m_model;
};
