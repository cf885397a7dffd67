/*
 * Asks glibc to release free heap memory; elsewhere it does nothing.
 */
#include "foundation/garbage_collection.h"

#include <malloc.h>

void GarbageCollection::Collect() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
