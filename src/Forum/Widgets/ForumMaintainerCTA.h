// The small card about the maintainers' programme under the feed; "Saiba mais" opens what the
// programme intends. It calls no service and collects nothing.
#pragma once

#include "Forum/Widgets/ForumMaintainerInfoSheet.h"
#include "Forum/Widgets/ForumNoticeSurface.h"

#include <QPointer>

class ForumMaintainerCTA : public ForumNoticeSurface {

public:
    explicit ForumMaintainerCTA(QWidget* parent = nullptr);

    // The open sheet; null while it is closed.
    ForumMaintainerInfoSheet* infoSheet() const { return m_sheet; }

private:
    QPointer<ForumMaintainerInfoSheet> m_sheet;
};
