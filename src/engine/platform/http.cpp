/*
 * Runs one request through libcurl's multi interface, a little at each poll, and stops once the
 * final answer's headers are in. The constructor opens the transfer and IsDone drives it; during
 * that drive libcurl calls OnHeaderLine, which fills Headers and sets IsAnswered. A null Multi
 * marks the request as done, so IsConnectionError stays false until IsDone has closed the
 * transfer. The network check stands apart and asks the kernel about its interfaces.
 */
#include "engine/platform/http.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <curl/curl.h>
#include <map>
#include <net/if.h>
#include <span>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine {
namespace {

/// Statuses below this one only announce the real answer.
constexpr long kFirstFinalStatus = 200;
constexpr std::size_t kMostHeaders = 256;
constexpr std::size_t kMostInterfaces = 64;

std::string Lowered(std::string_view text) {
    std::string lowered{text};
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blanks alone the first search finds nothing and the whole text goes; the last search
    // then gives npos, and adding 1 wraps it to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

} // namespace

// Libcurl keeps a pointer to this object for the header callback, so it must stay at one address
// while the transfer is open.
struct HttpRequest::Transfer {
    ~Transfer() { Close(); }

    void Open(const std::string& url) {
        Easy = curl_easy_init();
        Multi = curl_multi_init();
        curl_easy_setopt(Easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Otherwise a proxy's own 200 to CONNECT would pass for the server's answer.
        curl_easy_setopt(Easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl_easy_setopt(Easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeaderLine);
        curl_easy_setopt(Easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &Transfer::RefuseBody);
        // Leaves a running name lookup behind, where closing would otherwise wait for it.
        curl_easy_setopt(Easy, CURLOPT_QUICK_EXIT, 1L);

        // Parsing the whole certificate bundle takes several frames; from the folder, only the issuer is read.
        char* certificateFolder = nullptr;
        // Without a certificate folder the bundle has to stay, or there would be nothing to check
        // against.
        if (curl_easy_getinfo(Easy, CURLINFO_CAPATH, &certificateFolder) == CURLE_OK && certificateFolder) {
            curl_easy_setopt(Easy, CURLOPT_CAINFO, nullptr);
        }
        curl_multi_add_handle(Multi, Easy);
    }

    // Runs from IsDone and again from the destructor; the null handles make the second run do
    // nothing. The easy handle leaves the multi handle before either is freed.
    void Close() {
        if (Multi) {
            curl_multi_remove_handle(Multi, Easy);
            curl_multi_cleanup(Multi);
        }
        curl_easy_cleanup(Easy);
        Multi = nullptr;
        Easy = nullptr;
    }

    static std::size_t OnHeaderLine(char* data, std::size_t, std::size_t size, void* user) {
        Transfer& transfer = *static_cast<Transfer*>(user);
        const std::string_view line = Trimmed({data, size});
        // A blank line ends each block of headers. After a 103 the flag stays false and the next
        // block is awaited; a 404 or a redirect counts as the answer.
        if (line.empty()) {
            long status = 0;
            curl_easy_getinfo(transfer.Easy, CURLINFO_RESPONSE_CODE, &status);
            transfer.IsAnswered = status >= kFirstFinalStatus;
        } else if (const auto colon = line.find(':'); colon != line.npos && transfer.Headers.size() < kMostHeaders) {
            // A repeated name keeps its last value.
            transfer.Headers[Lowered(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
        }
        // Any other count would make libcurl abort, so skipped headers are reported as taken too.
        return size;
    }

    // Taking none of the bytes offered makes libcurl end the transfer, so no body is downloaded.
    // The headers came before it, so IsAnswered is already set.
    static std::size_t RefuseBody(char*, std::size_t, std::size_t, void*) { return 0; }

    CURL* Easy = nullptr;
    CURLM* Multi = nullptr; ///< Null once the request is done.
    bool IsAnswered = false;
    std::map<std::string, std::string> Headers; ///< By lower-case name.
};

HttpRequest::HttpRequest(const std::string& url) : _transfer(std::make_unique<Transfer>()) {
    if (!url.empty()) {
        _transfer->Open(url);
    }
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
    if (_transfer->Multi) {
        int running = 0;
        // Closing happens here because libcurl's handles may not be cleaned up inside its own
        // callbacks. No transfer left running means it has ended, well or badly.
        if (curl_multi_perform(_transfer->Multi, &running) != CURLM_OK || running == 0 || _transfer->IsAnswered) {
            _transfer->Close();
        }
    }
    return !_transfer->Multi;
}

bool HttpRequest::IsConnectionError() const {
    return !_transfer->Multi && !_transfer->IsAnswered;
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    const auto header = _transfer->Headers.find(Lowered(name));
    if (header == _transfer->Headers.end()) {
        return std::nullopt;
    }
    return header->second;
}

bool IsNetworkReachable() {
    // Asked through a socket, since getifaddrs allocates. It sees IPv4 addresses only.
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return false;
    }
    std::array<ifreq, kMostInterfaces> interfaces{};
    ifconf list{};
    list.ifc_len = sizeof interfaces;
    list.ifc_req = interfaces.data();
    // The kernel sets ifc_len to the bytes it filled: with an ifreq of 40 bytes, 80 means two
    // interfaces.
    const std::size_t count = ioctl(probe, SIOCGIFCONF, &list) == 0 ? list.ifc_len / sizeof(ifreq) : 0;
    // Taken by value, since the flags are written over the address in the same union. Loopback has
    // both bits set and so fails the comparison.
    const bool reachable = std::ranges::any_of(std::span{interfaces}.first(count), [probe](ifreq interface) {
        return ioctl(probe, SIOCGIFFLAGS, &interface) == 0 &&
               (interface.ifr_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    });
    close(probe);
    return reachable;
}

} // namespace Engine
