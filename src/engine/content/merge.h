#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/content/node.h"

/// `over` laid over `base`: maps merge key by key, anything else replaces.
Node Merge(const Node& base, const Node& over);
/// The map without these members.
Node Without(const Node& map, std::initializer_list<std::string_view> keys);
/// The node with each `$name` filled from the map `params`. `$i` is left for `FillIndex`.
Node FillParams(const Node& node, const Node& params);
/// A repeated object with `$i` filled in, except within the objects that it repeats in turn.
Node FillIndex(const Node& node, int index);
