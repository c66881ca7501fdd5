// A popover that reports its end to its owner, through `destroyed` or a closing callback, or
// works on the owner's members. When the owner itself goes, its members are gone before Qt
// deletes its children, so the popover must go first, its connections to the owner cut.
#pragma once

#include <QObject>
#include <QPointer>

namespace DesignSystem {

template <typename Popover> void deleteBeforeOwner(QPointer<Popover>& popover, const QObject* owner)
{
    if (!popover)
        return;
    QObject::disconnect(popover.data(), nullptr, owner, nullptr);
    delete popover.data();
}

} // namespace DesignSystem
