/*
 * Makes GET requests with libcurl's multi interface, which moves a transfer on a little at each
 * call instead of blocking. Get builds a CurlRequest that is ready to run, and each Poll drives it
 * until Finish records how it ended. The body of the answer is thrown away; only the status code
 * and the error text are kept. Without ENGINE_HAS_CURL, Get just throws.
 */
#include "engine/host/WebRequest.h"

#include <stdexcept>

#ifdef ENGINE_HAS_CURL
#include <curl/curl.h>
#endif

namespace Engine {
namespace {

/// Seconds before a request that gets no answer gives up.
constexpr long timeoutSeconds = 10;

#ifdef ENGINE_HAS_CURL

/// The library's process-wide set-up, done once before the first request.
void StartLibrary() {
    // A static local is set up once, even when threads race for it. If the set-up throws, it does
    // not count as done and the next request tries again.
    static const bool started = [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("Web requests cannot be made on this device");
        return true;
    }();
    (void)started;
}

class CurlRequest final : public WebRequest {
public:
    explicit CurlRequest(const std::string& address) {
        StartLibrary();
        easy = curl_easy_init();
        multi = curl_multi_init();
        if (!easy || !multi)
            throw std::runtime_error("Cannot start a web request");
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds);
        // Keeps libcurl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // The answer is not read.
        curl_easy_setopt(
            easy, CURLOPT_WRITEFUNCTION,
            +[](char*, size_t size, size_t count, void*) { return size * count; });
        curl_multi_add_handle(multi, easy);
    }

    ~CurlRequest() override {
        // The order matters: the transfer leaves the multi handle before either handle is freed.
        // Destroying a request that is still running gives it up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    bool Poll() override {
        // The messages are read only once, so a finished request keeps its first result.
        if (isDone)
            return true;
        int running = 0;
        if (const CURLMcode code = curl_multi_perform(multi, &running); code != CURLM_OK)
            return Finish(curl_multi_strerror(code));
        if (running > 0)
            return false;
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->data.result != CURLE_OK)
                return Finish(curl_easy_strerror(message->data.result));
        // Any answer from the server counts as success here: a 404 leaves Error empty and Status
        // at 404.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return Finish({});
    }

    const std::string& Error() const override { return error; }
    long Status() const override { return status; }

private:
    bool Finish(std::string reason) {
        error = std::move(reason);
        isDone = true;
        return true;
    }

    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    bool isDone = false;
    long status = 0;
    std::string error;
};

#endif

} // namespace

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& address) {
#ifdef ENGINE_HAS_CURL
    return std::make_unique<CurlRequest>(address);
#else
    (void)address;
    throw std::runtime_error("This build makes no web requests");
#endif
}

// Works byte by byte, so a letter outside ASCII becomes several escapes: "a b/é" in UTF-8 gives
// "a%20b%2F%C3%A9". Since "/" and ":" are escaped too, it suits the parts of an address and not a
// whole one.
std::string WebRequest::Escape(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char letter : text) {
        // A plain char may be negative, and the shift below would then give a negative index.
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                             (byte >= '0' && byte <= '9') || letter == '-' || letter == '.' ||
                             letter == '_' || letter == '~';
        if (isPlain) {
            escaped += letter;
        } else {
            escaped += '%';
            escaped += hexDigits[byte >> 4];
            escaped += hexDigits[byte & 15];
        }
    }
    return escaped;
}

} // namespace Engine
