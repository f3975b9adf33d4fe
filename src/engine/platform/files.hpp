#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Each of these throws `std::system_error` when the device says no.
namespace Engine {

/// Reads a plain file only. Anything else there (a FIFO, a socket, a device, a folder) throws at once, with
/// `std::errc::invalid_argument`, and nothing waits for a writer on the way.
std::string ReadFile(const std::filesystem::path& file);

/// Whatever happens on the way, a crash or a full disk included, the file holds either all of its old text or all of
/// the new. Missing folders are made.
void ReplaceFile(const std::filesystem::path& file, std::string_view text);

} // namespace Engine
