#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/render/gl.h"
#include "engine/ui/area.h"
#include "engine/ui/paint/bitmap.h"

/// One texture for all letters, icons and box corners, so that a screen takes few draw calls.
/// Pictures are rasterised on first use at the size they are shown in.
class Atlas {
public:
    /// A clear pixel surrounds every picture, so that it stays smooth between screen pixels.
    static constexpr float kMargin = 1;

    enum class Kind { Letter, Picture, BoxBody, BoxTrim };

    /// Tells pictures apart: their kind, and whatever numbers went into making them.
    struct Key {
        Kind kind;
        std::array<int64_t, 10> numbers{};
        // The defaulted comparison reads to clang-tidy as a literal zero for a pointer.
        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    struct Region {
        /// Runs from the picture's bottom left to its top right, margin included.
        Area uv;
        /// In pixels, margin included; 0 for a picture that is empty or found no room.
        Vec2 size{0};
        /// Left to the maker of the picture.
        Vec2 offset{0};
    };

    /// The atlas of the open display.
    static Atlas& Shared();

    /// Null when the picture has yet to be added; empty, without being added, once one has found
    /// no room.
    const Region* Find(const Key& key) const;
    const Region& Add(const Key& key, const Bitmap& bitmap, Vec2 offset = Vec2(0));

    /// Whether a picture found no room. The frame should then be built again after `Reset`.
    bool HasOverflowed() const { return hasOverflowed; }
    /// The screen's pictures are about to be asked for again: those added from now on are the
    /// ones that it shows.
    void StartCollection() { painted.clear(); }
    /// Forgets every picture but those added since `StartCollection` and the first that found no
    /// room since, which it then holds again: they were painted already.
    void Reset();
    /// Forgets every picture, after one found no room. Once that has not been enough twice at
    /// this size, the screens that a player goes between need room together, and would
    /// otherwise be painted again at every turn: it then grows instead, up to a limit.
    void MakeRoom();
    /// Forgets every picture and doubles the sides, if the device allows.
    void Grow();

    const gl::Texture& Texture() const { return texture; }

private:
    /// Pictures are packed from the bottom up: each step is the top of what lies under a stretch
    /// of the atlas, and the steps run from left to right across it.
    struct Step {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    struct Painted {
        Key key;
        Bitmap bitmap;
        Vec2 offset;
    };

    Atlas();
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    int side;
    gl::Texture texture;
    std::map<Key, Region> regions;
    std::vector<Step> skyline;
    bool hasOverflowed = false;
    /// What was added since `StartCollection`, up to the first that found no room.
    std::vector<Painted> painted;
    int roomsMade = 0;
};
