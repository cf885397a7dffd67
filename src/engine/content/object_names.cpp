/*
 * Resolves the names that content uses for other objects, relative to the entity where the name is
 * written. Entities are first entered with Add, under their own name and their aliases; Find and
 * FindAll then read those tables. A path such as A/B/C is looked up by its last part, and the
 * parts before it are checked against the ancestors of each candidate. PickFrom finally decides
 * whether the entity or one of its components fits.
 */
#include "engine/content/object_names.h"

#include <algorithm>
#include <limits>

#include "engine/core/format.h"
#include "engine/scene/component.h"

namespace {

/// Steps up to the ancestor that two objects share, then steps down. Smaller is nearer.
using Remoteness = std::pair<int, int>;

// With `from` at A/B/C and `entity` at A/D, C and B are not above D, but A is, which gives {2, 1}.
// For entities with no common ancestor both walks end at null, which counts as the shared one, so
// the loop still ends.
Remoteness RemotenessOf(const Entity& entity, const Entity& from) {
    int up = 0;
    for (const Entity* above = &from;; above = above->RawParent(), ++up) {
        int down = 0;
        const Entity* step = &entity;
        for (; step != nullptr && step != above; step = step->RawParent()) {
            ++down;
        }
        if (step == above) {
            return {up, down};
        }
    }
}

std::string_view Parents(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string LastName(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

Object* PickFrom(Entity& entity, const FieldLoading::Wanted& wanted) {
    if (wanted.accepts(entity)) {
        return &entity;
    }
    for (const std::unique_ptr<Component>& component : entity.Components()) {
        if (wanted.accepts(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

void ObjectNames::Add(Entity& entity, const std::vector<std::string>& aliases) {
    all.push_back(&entity);
    byName[entity.name].push_back(&entity);
    for (const std::string& alias : aliases) {
        std::vector<Entity*>& bearers = byName[alias];
        // Looking at the last bearer is enough, since only this entity is added during the call.
        // Listed twice, it would tie with itself in Find and be reported as ambiguous.
        if (bearers.empty() || bearers.back() != &entity) {
            bearers.push_back(&entity);
        }
    }
}

bool ObjectNames::HasAncestors(const Entity& entity, std::string_view path) const {
    if (path.empty()) {
        return true;
    }
    const auto bearers = byName.find(LastName(path));
    if (bearers == byName.end()) {
        return false;
    }
    for (Entity* above = entity.RawParent(); above != nullptr; above = above->RawParent()) {
        // The named ancestors need not be direct parents: A/C also matches C in A/B/C. When the
        // rest of the path fails above one bearer, the search goes on to those higher up.
        if (std::ranges::count(bearers->second, above) > 0 && HasAncestors(*above, Parents(path))) {
            return true;
        }
    }
    return false;
}

Object* ObjectNames::Find(const Node& name, const FieldLoading::Wanted& wanted,
                          Entity& from) const {
    const std::string& path = name.Text();
    if (path == "." || path == "..") {
        Entity* entity = path == "." ? &from : from.RawParent();
        return entity != nullptr ? PickFrom(*entity, wanted) : nullptr;
    }
    const auto bearers = byName.find(LastName(path));
    if (bearers == byName.end()) {
        return nullptr;
    }
    // A template's own name serves what lies inside it; from outside, real names come first.
    // The bearers are looked at nearest first, and only as far as the nearest that will do, since
    // a map's tiles may bear the same names hundreds of times over.
    using Rank = std::pair<bool, Remoteness>;
    std::vector<std::pair<Rank, Entity*>> bearersByRank;
    bearersByRank.reserve(bearers->second.size());
    for (Entity* entity : bearers->second) {
        const Remoteness remoteness = RemotenessOf(*entity, from);
        // A second part of 0 means that `entity` is `from` itself or encloses it, so there an
        // alias ranks like a real name.
        const bool byAliasOnly = entity->name != bearers->first && remoteness.second > 0;
        bearersByRank.push_back({{byAliasOnly, remoteness}, entity});
    }
    std::ranges::stable_sort(bearersByRank, {}, &decltype(bearersByRank)::value_type::first);
    Object* found = nullptr;
    const Rank* foundRank = nullptr;
    for (const auto& [rank, entity] : bearersByRank) {
        // Candidates of equal rank are still looked at after a match, because a second match among
        // them makes the name ambiguous.
        if (foundRank != nullptr && rank != *foundRank) {
            break;
        }
        Object* picked = HasAncestors(*entity, Parents(path)) ? PickFrom(*entity, wanted) : nullptr;
        if (picked == nullptr) {
            continue;
        }
        if (found != nullptr) {
            name.Fail(Format("more than one object is called '{0}'; write Parent/{0}", path));
        }
        found = picked;
        foundRank = &rank;
    }
    return found;
}

std::vector<Object*> ObjectNames::FindAll(const Node& pattern, const FieldLoading::Wanted& wanted,
                                          Entity& from) const {
    std::string prefix = LastName(pattern.Text());
    prefix.pop_back();
    std::vector<Object*> found;
    int nearest = std::numeric_limits<int>::max();
    for (Entity* entity : all) {
        // The prefix is compared with real names only; aliases do not count here.
        if (entity == &from || !entity->name.starts_with(prefix) ||
            !HasAncestors(*entity, Parents(pattern.Text()))) {
            continue;
        }
        Object* picked = PickFrom(*entity, wanted);
        const int up = RemotenessOf(*entity, from).first;
        if (picked == nullptr || up > nearest) {
            continue;
        }
        // Only the steps up matter, so matches at different depths below one shared ancestor stay
        // together. With steps of 2, 2, 1, 2 the third drops the first two, and the fourth is
        // skipped.
        if (std::exchange(nearest, up) != up) {
            found.clear();
        }
        found.push_back(picked);
    }
    return found;
}
