// What the maintainers' programme intends, before any official way to take part exists; only
// informational.
#pragma once

#include "Forum/Widgets/ForumSheet.h"

class ForumMaintainerInfoSheet : public ForumSheet {

public:
    explicit ForumMaintainerInfoSheet(QWidget* parent = nullptr);
};
