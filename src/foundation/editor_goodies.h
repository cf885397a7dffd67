#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Notes for designers and their tools. They carry data and change nothing while the game runs.
namespace Corvex::EditorGoodies {

/// A note attached to an object.
class Comment : public Component {
public:
    std::string text;
    FIELDS(text)
};

struct FolderReference {
    std::string GUID;
    std::string Path;
    FIELDS(GUID, Path)
};

/// Something that can look itself over and log what a designer should fix.
class IValidatable {
public:
    virtual void Validate() const = 0;

protected:
    ~IValidatable() = default;
};

// How a tool should present a field.
struct DisableAttribute {};
struct HideAttribute {};
struct InlineEditorAttribute {};
struct TemplateDropdownAttribute {};
struct ToggleLeftAttribute {};

struct CommentAttribute {
    std::string text;
};

struct ShowIfAttribute {
    /// The query that decides whether the field is shown.
    std::string methodName;
};

struct TooltipWithIconAttribute {
    std::string tooltip;
};

/// Offers either fixed `options`, or those that the named query gives.
struct SearchFieldAttribute {
    std::vector<std::string> options;
    std::string optionsMethodName;
    int maxResults = 0;
    std::string emptyOrNotFoundValue;
};

}  // namespace Corvex::EditorGoodies
