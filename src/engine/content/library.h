#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/content/content.h"

/// The engine's side of `Content`.
namespace ContentLibrary {
/// Whether the path names an asset, or a template.
bool HasAsset(std::string_view path);
bool HasTemplate(std::string_view path);
/// The path that `name` stands for where it is written: an entry of the same file, or itself.
std::string AssetPathOf(const Node& name);
/// An asset written in place; `wanted` is its class unless it names one. It is kept for good,
/// unless an `InPlaceAssets` lives.
Asset& MakeAsset(const Node& body, const std::type_info& wanted);

/// While it lives, the assets written in place go to `owner` instead.
class InPlaceAssets {
public:
    explicit InPlaceAssets(std::vector<std::unique_ptr<Object>>& owner);
    ~InPlaceAssets();
    InPlaceAssets(const InPlaceAssets&) = delete;
    InPlaceAssets& operator=(const InPlaceAssets&) = delete;

private:
    std::vector<std::unique_ptr<Object>>* before;
};

/// Frees every asset and template.
void Clear();
}  // namespace ContentLibrary
