/*
 * Raises the exception that following a null handle ends in.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

void ThrowNullHandle() {
    throw std::logic_error("followed a handle to an object that is gone or was never set");
}
