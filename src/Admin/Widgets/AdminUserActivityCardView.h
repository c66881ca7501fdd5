// One activity record of the detail sheet on the shared card surface: its lines, and "Abrir no
// Fórum" when it refers to a forum post.
#pragma once

#include "Admin/AdminUserActivityCard.h"

#include <QWidget>
#include <functional>

class AdminUserActivityCardView final : public QWidget {

public:
    AdminUserActivityCardView(const AdminUserActivityCard& card,
                              std::function<void(const QUuid&)> openPost,
                              QWidget* parent = nullptr);
};
