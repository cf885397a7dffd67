/*
 * Registers the shared value kinds and the string list with content.
 */
#include "engine/content/register.h"
#include "foundation/values/object_array.h"
#include "foundation/values/scriptable_value.h"

REGISTER(BoolValue)
REGISTER(IntValue)
REGISTER(FloatValue)
REGISTER(StringValue)
REGISTER(StringArray)
