#pragma once

#include <any>

namespace Brindle {

// The life cycle that pages and dialogs share: a call before and after the entry animation, and a call before
// and after the exit animation. `param` is whatever the caller passed, and may be empty.
class IHandler {
public:
    virtual ~IHandler() = default;

    virtual void OnWillEnter(const std::any& param) = 0;
    virtual void OnDidEnter(const std::any& param) = 0;
    virtual void OnWillLeave() = 0;
    virtual void OnDidLeave() = 0;
};

// The `T` in a parameter or a result; `fallback` when it is empty or holds something else.
template <class T>
T Unbox(const std::any& value, T fallback = {}) {
    const T* held = std::any_cast<T>(&value);
    return held ? *held : fallback;
}

}  // namespace Brindle
