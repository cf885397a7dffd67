#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

/// An authored list as an asset of its own.
template <class T>
class ObjectArray : public Asset {
public:
    std::vector<T> values;
    FIELDS(values)
};

class StringArray : public ObjectArray<std::string> {};
