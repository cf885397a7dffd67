#pragma once

#include <typeinfo>

#include "engine/content/content.h"

/// The engine's side of `Content`.
namespace ContentLibrary {
/// Whether the path names an asset, or a template.
bool HasAsset(std::string_view path);
bool HasTemplate(std::string_view path);
/// The path that `name` stands for where it is written: an entry of the same file, or itself.
std::string AssetPathOf(const Node& name);
/// An asset written in place; `wanted` is its class unless it names one.
Asset& MakeAsset(const Node& body, const std::type_info& wanted);
/// Frees every asset and template.
void Clear();
}  // namespace ContentLibrary
