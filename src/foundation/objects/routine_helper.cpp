/*
 * Starts routines on one kept host object, which the first Run creates and later calls reuse.
 */
#include "foundation/objects/routine_helper.h"

#include "foundation/objects/singleton_host.h"

void RoutineHelper::Run(Routine routine) {
    if (!s_instance) {
        s_instance = SingletonHost::CreateKept("~RoutineHelper")->Add<RoutineHelper>();
    }
    s_instance->StartRoutine(std::move(routine));
}
