// The toolbar's account menu: the identity row, then "Configurações", "Iniciar sessão…" and
// the sign-out item, as the menu's content gives them. It only reports the item pressed; the
// window acts on it.
#pragma once

#include "App/MainWindow/AccountMenuContent.h"

#include <QWidget>

class AccountMenuPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 244;

    explicit AccountMenuPopover(const AccountMenuContent& content, QWidget* parent = nullptr);

signals:
    void itemChosen(AccountMenuItem::Kind kind);
};
