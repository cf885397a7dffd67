/*
 * Describes the tunables under trial as one content asset, with a test for each tunable. Every
 * member is also listed in FIELDS, so a new test has to be added in both places.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "foundation/shared_records.h"

/// One tunable under trial, with its value for each variant.
struct ABTest {
    std::string name;
    bool isTestingThis = true;
    std::vector<StringFloatPair> values;
    FIELDS(name, isTestingThis, values)
};

class ABTestingData : public Asset {
public:
    ABTest victoryRoadSpeed;
    ABTest defaultQuickCast;
    ABTest targetFPS;
    ABTest movementSpeed;
    ABTest ltoPopup;
    ABTest hp;
    ABTest damage;
    FIELDS(victoryRoadSpeed, defaultQuickCast, targetFPS, movementSpeed, ltoPopup, hp, damage)
};
