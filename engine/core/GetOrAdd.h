#pragma once

#include "engine/core/Object.h"

// The object's first `T`, which is added if it has none.
template <class T>
T& GetOrAdd(Object& object) {
    T* found = object.Get<T>();
    return found ? *found : object.Add<T>();
}
