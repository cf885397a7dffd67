#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"

/// Authored data that is loaded once, shared by reference and kept for the life of the game.
/// Declare its fields with `FIELDS` and `REGISTER` it. A class with `void Read(const Node&)` reads
/// its body itself. A class with `static Ref<T> FromText(const Node&)` decides itself what a text
/// in a reference to it means, in place of it being a content path.
class Asset : public Object {
public:
    template <class Visitor>
    void ListFields(Visitor&) {}

    /// The last part of its path, unless `assetName` is authored.
    std::string assetName;
    /// Empty for an asset written in place or made by code.
    std::string assetPath;

    /// Called once the fields are set, to derive more from them or to reject them by throwing.
    virtual void OnLoaded() {}
};
