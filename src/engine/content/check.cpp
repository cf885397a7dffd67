/*
 * Loads the content files and gathers the distinct messages of what fails. `Checker` goes over the
 * files three times: first to learn which files others use, then to load or build each by its
 * kind, and last to find table members that no file took. The order matters, as the second pass
 * relies on a complete `used` and the third on what the earlier ones have read.
 */
#include <algorithm>

#include "engine/content/builder.h"
#include "engine/content/files.h"
#include "engine/content/library.h"
#include "engine/core/format.h"

namespace {

class Checker {
public:
    std::vector<std::string> Run() {
        const std::vector<std::string> paths = ContentFiles::Paths();
        for (const std::string& path : paths) {
            Try([&] { NoteUses(path); });
        }
        for (const std::string& path : paths) {
            Try([&] { CheckFile(path); });
        }
        // Every file has been read by now, so a member that none takes is misspelt or lost.
        for (const std::string& path : paths) {
            for (const auto& entry : ContentFiles::Get(path)["tables"].Map()) {
                const std::string& member = entry.first;
                const Node& value = entry.second;
                // For `units/stats/damage` the folder asked about is `units/stats`.
                if (!ContentFiles::IsTaken(path.substr(0, path.rfind('/')), member)) {
                    Try([&] { value.Fail(Format("no file takes '{0}' of these tables", member)); });
                }
            }
        }
        return mistakes;
    }

private:
    template <class Action>
    void Try(Action action) {
        try {
            action();
        } catch (const std::exception& error) {
            // A mistake in a shared file is met again by every file that uses it.
            if (std::ranges::count(mistakes, error.what()) == 0) {
                mistakes.emplace_back(error.what());
            }
        }
    }

    void NoteUses(const std::string& path) {
        BlueprintReader reader;
        if (ContentFiles::Get(path)["scene"]) {
            reader.ReadScene(path);
        } else if (ContentLibrary::HasTemplate(path)) {
            reader.ReadTemplate(path);
        }
        used.insert(reader.UsedFiles().begin(), reader.UsedFiles().end());
    }

    void CheckFile(const std::string& path) {
        const Node& file = ContentFiles::Get(path);
        // Tested before `asset`, since a file with both is a list of assets, and its `asset` is
        // only the default class of the entries.
        if (file["assets"]) {
            file.AllowOnly({"asset", "assets"});
            for (const auto& entry : file["assets"].Map()) {
                // Each entry has its own `Try`, so a mistake in one does not hide those in the
                // entries after it.
                Try([&] { Content::LoadAsset(path + "/" + entry.first); });
            }
        } else if (file["asset"]) {
            Content::LoadAsset(path);
        } else if (file["scene"]) {
            BuildScene(file["scene"].Text());
        } else if (used.contains(path)) {
            // Checked where it is placed, since it may leave references for that file to set.
        } else if (file["name"]) {
            Content::Template(path);
        } else if (!file["data"] && !file["objects"] && !file["legend"]) {
            // Reached with none of the known keys. A file with only `data`, `objects` or `legend`
            // passes without being loaded here.
            file.Fail("expected a scene, a template, assets or data");
        }
    }

    std::vector<std::string> mistakes;
    std::set<std::string> used;
};

}  // namespace

std::vector<std::string> Content::Check() {
    return Checker().Run();
}
