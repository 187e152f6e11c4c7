/*
 * Throws the std::logic_error that Handle raises when dereferenced while empty.
 */
#include "core/handle.h"

#include <stdexcept>

void ThrowEmptyHandle() { throw std::logic_error("An empty handle was followed"); }
