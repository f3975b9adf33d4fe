#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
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

    /// Throws unless what was opened is a plain file.
    void ExpectPlainFile() const {
        struct stat status {};
        Checked([&] { return fstat(_descriptor, &status); });
        if (!S_ISREG(status.st_mode)) {
            throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                    _path.string() + " is not a file");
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
    // Without O_NONBLOCK, opening a FIFO waits until something opens it for writing, which may be never.
    const OpenFile opened{file, O_RDONLY | O_NONBLOCK | O_NOCTTY};
    opened.ExpectPlainFile();
    return opened.ReadAll();
}

void ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path draft = file.string() + ".new";
    try {
        // A FIFO left where the draft goes fails at once rather than waiting for a reader.
        const OpenFile written{draft, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY};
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
