#pragma once

/// What a quest counts.
enum class QuestType { Win = 1, Knockout, Knock, Damage, Heal, Play_Again, Premade_Team };

/// What a quest is bound to.
enum class QuestCategory { Generic = 1, Character, GameMode };

/// A quest's group. Mission only marks a mission's row on the result panel.
enum class QuestProgressType { Daily, Weekly, Special, Mission };
