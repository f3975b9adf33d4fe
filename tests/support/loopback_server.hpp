#pragma once

#include <optional>
#include <string>
#include <thread>

namespace Testing {

struct HttpAnswer {
    int Status = 200;
    std::optional<std::string> Date; ///< Without one, the header is left out.
};

/// A web server on 127.0.0.1 that gives every request the same answer.
class LoopbackServer {
public:
    /// A server that takes connections and never says a word.
    static constexpr std::nullopt_t kNeverAnswers = std::nullopt;

    explicit LoopbackServer(const std::optional<HttpAnswer>& answer);
    ~LoopbackServer();

    const std::string& Url() const { return _url; }

private:
    int _listener;
    std::string _url;
    std::thread _thread;
};

} // namespace Testing
