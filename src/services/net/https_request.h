#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <string>
#include <thread>

struct HttpsResponse {
    /// 0 when no answer came at all.
    int status = 0;
    std::string body;
    /// Why the transfer failed; the body is then empty.
    std::string error;

    bool IsHttpError() const { return status >= 400; }
};

/// One GET of a small text, made in the background. Only https URLs are followed and certificates
/// are always checked: against the system's authorities, or the file that SSL_CERT_FILE names.
class HttpsRequest {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 64 << 10;
    static constexpr std::chrono::seconds TIMEOUT{15};

    /// Starts the request. Destroying the object abandons it.
    explicit HttpsRequest(std::string url);

    bool IsDone() const;
    /// Blocks until the request is done.
    const HttpsResponse& Response() const { return response.get(); }

private:
    std::shared_future<HttpsResponse> response;
    std::jthread worker;
};
