#pragma once

#include <memory>

#include "engine/ui/sprite.h"

/// The sprite for a text that starts with "portrait", "model" or "thumbnail"; else null.
std::unique_ptr<Sprite> MakeRenderedSprite(const Node& text);
