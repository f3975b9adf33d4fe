#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// One GET over http or https, with certificates checked, of which only the headers are read. Nothing here waits:
/// neither polling nor giving the request up, even while a name is still being looked up.
class HttpRequest {
public:
    /// An empty address is a connection error at once.
    explicit HttpRequest(const std::string& url);
    ~HttpRequest();

    /// Moves the request on; call it once a frame. There is no time limit once the server is reached.
    bool IsDone();

    /// Whether it ended without an answer. An error status is an answer.
    bool IsConnectionError() const;

    /// The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
};

/// Whether the machine has a running network interface other than loopback. Cheap enough to ask every frame.
bool IsNetworkReachable();

} // namespace Engine
