// One callable made of several lambdas, for std::visit over a variant: each alternative finds
// the lambda that takes it.
#pragma once

namespace Platform {

template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace Platform
