#pragma once

#include "rig/temporary_folder.h"
