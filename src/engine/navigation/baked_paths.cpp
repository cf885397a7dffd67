/*
 * Keeps baked navigation meshes in files and bakes only when no stored one fits. `Get` turns the
 * inputs into a key, whose hash names the file, and `FromFile` accepts the contents only if the
 * program's id, the whole key and the mesh's hash agree. Otherwise the mesh is baked and written
 * to the same path. `ToFile` and `FromFile` must keep the same order of parts.
 */
#include "engine/navigation/baked_paths.h"

#include <elf.h>
#include <fmt/format.h>
#include <link.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "engine/core/cache_folder.h"
#include "engine/navigation/mesh_baker.h"

namespace BakedPaths {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view kMagic = "tumbo-fray baked paths 1\n";

// Unset means the default folder, while a set but empty path turns the storing off.
std::optional<std::filesystem::path> chosenFolder;

std::filesystem::path Folder() {
    return chosenFolder ? *chosenFolder : CacheFolder::Of("paths");
}

/// The linker's unique id of this program, which changes with any change to its code; empty if
/// it has none.
const Bytes& ProgramId() {
    // Searched for on the first call only, as the id cannot change while the program runs.
    static const Bytes id = [] {
        Bytes found;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* out) {
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& header = info->dlpi_phdr[i];
                    if (header.p_type != PT_NOTE) {
                        continue;
                    }
                    // The header holds an address relative to where the program was loaded, so the
                    // load address is added.
                    const auto* at =
                        reinterpret_cast<const unsigned char*>(info->dlpi_addr + header.p_vaddr);
                    const unsigned char* end = at + header.p_memsz;
                    while (at + sizeof(ElfW(Nhdr)) <= end) {
                        ElfW(Nhdr) note;
                        std::memcpy(&note, at, sizeof(note));
                        const unsigned char* name = at + sizeof(note);
                        // Names and descriptions are padded to a multiple of 4 bytes: a size of 5
                        // takes up 8, and 4 stays 4.
                        const unsigned char* description = name + ((note.n_namesz + 3) & ~3U);
                        // The name's 4 bytes are "GNU" and its closing zero.
                        if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                            std::memcmp(name, "GNU", 4) == 0) {
                            static_cast<Bytes*>(out)->assign(description,
                                                             description + note.n_descsz);
                            return 1;
                        }
                        at = description + ((note.n_descsz + 3) & ~3U);
                    }
                }
                // The program comes first; the libraries after it do not count.
                return 1;
            },
            &found);
        return found;
    }();
    return id;
}

template <class T>
void Append(Bytes& bytes, const T& value) {
    // Copies the value as it lies in memory, in this machine's byte order, so `T` must be a plain
    // type without pointers or padding.
    const auto* first = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof(value));
}

void AppendShape(Bytes& bytes, const CollisionShape& shape) {
    // Every field that shapes the mesh belongs in this list; with one left out, two different
    // layouts would share a key and the second would get the first one's mesh.
    for (const float value :
         {shape.center.x, shape.center.y, shape.center.z, shape.rotation.w, shape.rotation.x,
          shape.rotation.y, shape.rotation.z, shape.halfExtents.x, shape.halfExtents.y,
          shape.halfExtents.z, shape.radius}) {
        Append(bytes, value);
    }
}

/// Everything that the mesh depends on but the program, so that a rebuilt program bakes the
/// same map into the same file again instead of into a new one.
Bytes KeyOf(const Bounds& floor, std::span<const CollisionShape> obstacles, float walkerRadius) {
    Bytes key;
    for (const float value : {floor.min.x, floor.min.y, floor.min.z, floor.max.x, floor.max.y,
                              floor.max.z, walkerRadius, kNavCellSize}) {
        Append(key, value);
    }
    // The order counts: the same obstacles listed differently make another key and so another
    // file.
    for (const CollisionShape& obstacle : obstacles) {
        AppendShape(key, obstacle);
    }
    return key;
}

std::uint64_t Hash(std::span<const unsigned char> bytes) {
    return CacheFolder::Hash({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

/// magic, program id size, program id, key size, key, mesh size, mesh hash, mesh.
Bytes ToFile(const Bytes& key, const Bytes& mesh) {
    Bytes file(kMagic.begin(), kMagic.end());
    for (const Bytes* part : {&ProgramId(), &key}) {
        // Always 64 bits, the width that `takeNumber` reads back.
        Append(file, static_cast<std::uint64_t>(part->size()));
        file.insert(file.end(), part->begin(), part->end());
    }
    Append(file, static_cast<std::uint64_t>(mesh.size()));
    Append(file, Hash(mesh));
    file.insert(file.end(), mesh.begin(), mesh.end());
    return file;
}

/// The mesh, if the file holds one of this program for exactly this key and is whole.
std::optional<Bytes> FromFile(const Bytes& file, const Bytes& key) {
    std::size_t at = 0;
    const auto take = [&](std::size_t size) -> const unsigned char* {
        // `at` never passes the end, so the subtraction cannot wrap, whereas `at + size` could
        // with a huge size from a damaged file.
        if (file.size() - at < size) {
            return nullptr;
        }
        at += size;
        return file.data() + at - size;
    };
    const auto takeNumber = [&]() -> std::optional<std::uint64_t> {
        const unsigned char* bytes = take(sizeof(std::uint64_t));
        std::uint64_t value = 0;
        if (bytes == nullptr) {
            return std::nullopt;
        }
        // Copied because the number may lie at any offset: the first comes right after the 25
        // bytes of `kMagic`, where a direct 64-bit read would be misaligned.
        std::memcpy(&value, bytes, sizeof(value));
        return value;
    };
    const unsigned char* magic = take(kMagic.size());
    if (magic == nullptr || std::memcmp(magic, kMagic.data(), kMagic.size()) != 0) {
        return std::nullopt;
    }
    for (const Bytes* part : {&ProgramId(), &key}) {
        const auto size = takeNumber();
        // A size that could not be read equals no number, so a file that ends early is refused
        // here too.
        const unsigned char* stored = size == part->size() ? take(part->size()) : nullptr;
        // The key is compared in full because different keys can have the same hash and thus the
        // same file name.
        if (stored == nullptr || !std::equal(part->begin(), part->end(), stored)) {
            return std::nullopt;
        }
    }
    const auto meshSize = takeNumber();
    const auto meshHash = takeNumber();
    const unsigned char* mesh = meshSize && meshHash ? take(*meshSize) : nullptr;
    // Bytes left over after the mesh also mean that the file is not as `ToFile` wrote it. A mesh
    // of size 0 is accepted, so the result for a floor too small to bake is kept as well.
    if (mesh == nullptr || at != file.size()) {
        return std::nullopt;
    }
    Bytes found(mesh, mesh + *meshSize);
    return Hash(found) == *meshHash ? std::optional(std::move(found)) : std::nullopt;
}

}  // namespace

void SetFolder(std::filesystem::path folder) {
    chosenFolder = std::move(folder);
}

std::vector<unsigned char> Get(const Bounds& floor, std::span<const CollisionShape> obstacles,
                               float walkerRadius) {
    const std::filesystem::path folder = Folder();
    // Without an id, a mesh from an older baker could not be told from a current one, so nothing
    // is read or stored.
    if (folder.empty() || ProgramId().empty()) {
        return BakeNavMesh(floor, obstacles, walkerRadius);
    }
    const Bytes key = KeyOf(floor, obstacles, walkerRadius);
    // Padded to 16 digits: a hash of 0x1a gives "000000000000001a.bin".
    const std::filesystem::path path = folder / fmt::format("{:016x}.bin", Hash(key));
    if (const std::optional<std::string> file = CacheFolder::Read(path)) {
        // A file that is refused is no error: the code goes on to bake, and the write below
        // replaces it.
        if (auto mesh = FromFile(Bytes(file->begin(), file->end()), key)) {
            return std::move(*mesh);
        }
    }
    Bytes mesh = BakeNavMesh(floor, obstacles, walkerRadius);
    const Bytes file = ToFile(key, mesh);
    // The mesh is returned whether or not it could be stored.
    CacheFolder::Write(path, {reinterpret_cast<const char*>(file.data()), file.size()});
    return mesh;
}

}  // namespace BakedPaths
