/*
 * Tunes glibc's malloc through its own calls, compiled in only where `__GLIBC__` is defined.
 */
#include "engine/app/heap.h"

#include <malloc.h>

#include "engine/base/tasks.h"

namespace mt {

void Heap::Configure() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void Heap::Trim() {
#ifdef __GLIBC__
    Tasks::RunLong([] { malloc_trim(0); });
#endif
}

}  // namespace mt
