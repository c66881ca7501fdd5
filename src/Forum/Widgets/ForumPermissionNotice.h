// The notice shown in place of what the session may not see or do: a title, the reason, the
// forum identity's separation, and a retry when the presenter offers one.
#pragma once

#include "Forum/Widgets/ForumNoticeSurface.h"

#include <functional>

namespace DesignSystem {
class TintedLabel;
}

class ForumPermissionNotice : public ForumNoticeSurface {

public:
    explicit ForumPermissionNotice(std::function<void()> retry = {}, QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& message);

private:
    DesignSystem::TintedLabel* m_title;
    DesignSystem::TintedLabel* m_message;
};
