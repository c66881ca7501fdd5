// What the toolbar's account menu shows of an area's owner directory: whether it lists the
// directory and whether it opens it now. The area that has a directory provides it to the
// window's services; a window without one shows no such item.
#pragma once

#include <QObject>
#include <functional>

class AccountMenuDirectory {
public:
    virtual ~AccountMenuDirectory() = default;

    // The menu opened: a signed-in account renews the authorisation.
    virtual void accountMenuOpened() = 0;
    virtual bool showsDirectory() const = 0;
    virtual bool offersDirectory() const = 0;
    // `changed` runs, while `context` lives, whenever the two answers may have changed.
    virtual void whenChanged(QObject* context, std::function<void()> changed) const = 0;
};
