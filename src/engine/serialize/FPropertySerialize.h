#pragma once

#include "platform/core/types/TypeOf.h"

namespace Kesmer {

// Marks a class, in its `Describe`, to be walked by its properties instead of its fields. A derived class
// does not inherit the mark.
template <class T>
platform::TypeBuilder<T>& FPropertySerialize(platform::TypeBuilder<T>& type) {
    return type.StoredByProperties();
}

}  // namespace Kesmer
