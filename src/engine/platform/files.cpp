#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

class OpenFile {
public:
    OpenFile(std::filesystem::path path, int flags)
        : _path(std::move(path)), _descriptor(Checked([&] { return open(_path.c_str(), flags | O_CLOEXEC, 0644); })) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string text;
        std::array<char, 4096> chunk{};
        while (const ssize_t count = Checked([&] { return read(_descriptor, chunk.data(), chunk.size()); })) {
            text.append(chunk.data(), static_cast<size_t>(count));
        }
        return text;
    }

    void WriteAll(std::string_view text) const {
        while (!text.empty()) {
            text.remove_prefix(
                static_cast<size_t>(Checked([&] { return write(_descriptor, text.data(), text.size()); })));
        }
    }

    void FlushToDisk() const {
        Checked([&] { return fsync(_descriptor); });
    }

private:
    /// Repeats a call that a signal interrupted, and throws for one that failed.
    template <class Call>
    std::invoke_result_t<Call> Checked(Call call) const {
        auto result = call();
        while (result < 0 && errno == EINTR) {
            result = call();
        }
        if (result < 0) {
            throw std::system_error(errno, std::generic_category(), _path.string());
        }
        return result;
    }

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace

std::string ReadFile(const std::filesystem::path& file) {
    return OpenFile{file, O_RDONLY}.ReadAll();
}

void ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path draft = file.string() + ".new";
    try {
        const OpenFile written{draft, O_WRONLY | O_CREAT | O_TRUNC};
        written.WriteAll(text);
        written.FlushToDisk();
        std::filesystem::rename(draft, file);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    OpenFile{file.parent_path(), O_RDONLY | O_DIRECTORY}.FlushToDisk();
}

} // namespace Engine
