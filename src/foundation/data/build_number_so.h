#pragma once

#include <string>

#include "engine/content/asset.h"

class BuildNumberSO : public Asset {
public:
    /// Digits and dots; the realtime server is told it and may refuse it.
    std::string buildNumber;
    /// The build's feature switches.
    std::string ScriptingDefineSymbols;
    FIELDS(buildNumber, ScriptingDefineSymbols)
};
