#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

/// An object as content describes it, with its templates, parameters and overrides worked in.
struct Blueprint {
    std::string name;
    /// The names of the templates it was made from.
    std::vector<std::string> aliases;
    /// `position`, `layer` and the like.
    Node::Members properties;
    Node::Members components;
    std::vector<Blueprint> children;
    /// A scene's: its objects start on its first frame rather than before its first picture.
    bool startsOnFirstFrame = false;
};

/// Reads templates and scenes into blueprints.
class BlueprintReader {
public:
    Blueprint ReadTemplate(std::string_view path, const Node& with = {}, const Node& where = {});
    /// The children of the result are the scene's objects.
    Blueprint ReadScene(std::string_view path);

    /// The templates that were placed inside other files, and the files that scenes extended.
    const std::set<std::string>& UsedFiles() const { return usedFiles; }

private:
    Blueprint ReadTemplateFile(std::string_view path, const Node& with, const Node& where);
    Blueprint ReadObject(std::string name, const Node& body);
    void Overlay(Blueprint& object, const Node& body);
    void OverlayChildren(Blueprint& parent, const Node& children);
    void OverlayChild(Blueprint& parent, const std::string& name, const Node& body);
    void OverlayDescendants(Blueprint& root, const Node& changes);
    void CollectLayers(const Node& file, std::vector<Node>& layers);
    void PlaceGrid(Blueprint& scene, const Node& grid, const Node& legend, float tile);

    std::set<std::string> usedFiles;
    int depth = 0;
};
