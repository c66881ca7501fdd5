// What a window hands the areas as it composes them, and what the areas hand each other: each
// service found by its type. The window provides its own before it calls the first area; an
// area provides the small interfaces another area asks of it (the calendar's showing of an
// event, the forum's opening of a post), which that area looks up when it needs one, so the
// order the areas come in does not matter. Nothing is owned here: every service outlives the
// window's screens.
#pragma once

#include <QtGlobal>
#include <type_traits>
#include <unordered_map>

class AreaServices {
public:
    AreaServices() = default;
    AreaServices(const AreaServices&) = delete;
    AreaServices& operator=(const AreaServices&) = delete;

    // `service` answers for `T` from now on; a second one of the same type replaces the first.
    template <class T> void provide(T& service)
    {
        m_services[key<T>()] = const_cast<void*>(static_cast<const void*>(&service));
    }
    // Null when no one provided a `T`.
    template <class T> T* find() const
    {
        const auto found = m_services.find(key<T>());
        return found == m_services.end() ? nullptr : static_cast<T*>(found->second);
    }
    // A `T` the window always provides. Asking for one it does not is a fault of the asking
    // area, stopped in every build with the type's name (the function's name carries it).
    template <class T> T& need() const
    {
        T* service = find<T>();
        if (!service)
            qFatal("No window provides the service an area asked for: %s", Q_FUNC_INFO);
        return *service;
    }

private:
    // One address per type, const or not, which the type need not be complete to have.
    template <class T> static const void* key() { return tag<std::remove_cv_t<T>>(); }
    template <class T> static const void* tag()
    {
        static const char unique = 0;
        return &unique;
    }

    std::unordered_map<const void*, void*> m_services;
};
