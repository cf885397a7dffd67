/*
 * Reads a file with a single `read` into a string sized beforehand by `fstat`.
 */
#include "engine/core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::time_t* modified) {
    const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat status {};
    if (fstat(handle, &status) == 0 && status.st_size >= 0) {
        std::string read(static_cast<std::size_t>(status.st_size), '\0');
        // An error or a short read, as when the file has shrunk since `fstat`, gives nothing; an
        // empty file gives an empty string.
        if (::read(handle, read.data(), read.size()) == static_cast<ssize_t>(read.size())) {
            bytes = std::move(read);
        }
        // Set even if the read failed.
        if (modified != nullptr) {
            *modified = status.st_mtime;
        }
    }
    close(handle);
    return bytes;
}
