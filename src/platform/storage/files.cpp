/*
 * Reads and replaces whole files through POSIX descriptors, and locates the assets folder.
 * Descriptor opens the file when constructed and closes it when destroyed, and its Check turns a
 * negative result from a system call into an exception that carries the path.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace {

class Descriptor {
public:
    Descriptor(std::filesystem::path path, int flags)
        : _path(std::move(path)), _number(::open(_path.c_str(), flags | O_CLOEXEC, 0644)) {
        // If this throws, the destructor does not run, so close is never given the failed number.
        Check(_number);
    }
    ~Descriptor() { ::close(_number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    std::string ReadAll() const {
        std::string content;
        std::array<char, 65536> chunk{};
        // A short read is not the end; only a count of 0 ends the loop.
        while (const std::size_t count = Check(::read(_number, chunk.data(), chunk.size())))
            content.append(chunk.data(), count);
        return content;
    }

    void WriteAndSync(std::string_view content) const {
        // One write may accept just part of the content, so what was taken is cut off and the rest
        // is offered again.
        while (!content.empty())
            content.remove_prefix(Check(::write(_number, content.data(), content.size())));
        Check(::fsync(_number));
    }

private:
    std::size_t Check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), _path.string());
        return static_cast<std::size_t>(result);
    }

    std::filesystem::path _path;
    int _number;
};

}  // namespace

std::string ReadFile(const std::filesystem::path& path) { return Descriptor{path, O_RDONLY}.ReadAll(); }

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    // Beside the target, because a rename is atomic only within one file system.
    const auto temporary = std::filesystem::path{path} += ".tmp";
    try {
        // The unnamed descriptor is closed at the end of this statement, before the rename.
        Descriptor{temporary, O_WRONLY | O_CREAT | O_TRUNC}.WriteAndSync(content);
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

std::filesystem::path AssetDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}
