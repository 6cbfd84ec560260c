// Optional parameters of the framework and the handler type.
#pragma once

// An optional parameter travels as its value and whether the caller supplied it; an omitted
// one is {value 0, given false} and the operation applies its own default. `{}` omits.
template <class T>
struct Optional {
    T value{};
    bool given = false;

    constexpr Optional() = default;
    constexpr Optional(T supplied) : value(supplied), given(true) {}

    constexpr T Or(T fallback) const { return given ? value : fallback; }
};

// A handler: a routine without arguments that the framework runs on an event; null is none.
using Handler = void (*)();
