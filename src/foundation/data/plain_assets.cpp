// The settings assets that are nothing but their fields.

#include "engine/content/register.h"
#include "foundation/data/ab_testing_data.h"
#include "foundation/data/brush_data.h"
#include "foundation/data/build_number_so.h"
#include "foundation/data/cannon_data.h"
#include "foundation/data/damage_feedback_data.h"
#include "foundation/data/game_clock_settings.h"
#include "foundation/data/game_data_value.h"
#include "foundation/data/gameplay_fx.h"
#include "foundation/data/power_pack_data.h"
#include "foundation/data/stats_ratings.h"

// TimeSlowFX and ZoomFX from gameplay_fx.h are absent here because they are plain structs, held by
// value in the lists of GameplayFX and ScreenShakeFX. Those two derive from Asset, so they are
// registered under their own names.
REGISTER(ABTestingData)
REGISTER(BrushData)
REGISTER(BuildNumberSO)
REGISTER(CannonData)
REGISTER(DamageFeedbackData)
REGISTER(GameClockSettings)
REGISTER(GameDataValue)
REGISTER(GameplayFX)
REGISTER(PowerPackData)
REGISTER(ScreenShakeFX)
REGISTER(StatsRatings)
