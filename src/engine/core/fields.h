#pragma once

#include <string_view>

/// Lists a class's authored fields, in its public section. The list serves loading, copying,
/// checking and JSON. A trailing underscore (`template_`) is not part of a field's name.
///
/// A field may be a flag, a number, a text, an enumeration, `Vec2`, `Vec3`, `Vec4`, `Color`,
/// `LayerMask`, `Ref`, `OptionalRef`, `Calls`, `Bundle`, `Node`, a record with a `FIELDS` list or a
/// `void Read(const Node&)` of its own, or a vector, array, optional or text-keyed map of these.
#define FIELDS(...)                          \
    template <class Visitor>                 \
    void ListFields(Visitor& visitor_) {     \
        visitor_(#__VA_ARGS__, __VA_ARGS__); \
    }

/// The same for a class that adds fields to those of `Base`.
#define FIELDS_WITH_BASE(Base, ...)          \
    template <class Visitor>                 \
    void ListFields(Visitor& visitor_) {     \
        Base::ListFields(visitor_);          \
        visitor_(#__VA_ARGS__, __VA_ARGS__); \
    }

/// Takes the first name off a comma-separated list made by the macros above.
std::string_view TakeFieldName(std::string_view& names);

struct IgnoreFields {
    template <class... Values>
    void operator()(std::string_view, Values&...) {}
};

template <class T>
concept HasFields = requires(T& record, IgnoreFields visitor) {
    record.ListFields(visitor);
};
