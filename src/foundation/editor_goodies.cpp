/*
 * Registers the note component, the one type here that objects carry.
 */
#include "foundation/editor_goodies.h"

#include "engine/content/register.h"

REGISTER(Corvex::EditorGoodies::Comment)
