/*
 * Runs each request as one blocking libcurl transfer on its own thread and hands the outcome over
 * through a promise. The constructor starts the worker, which fulfils the promise with what `Get`
 * returns; `IsDone` polls the shared future. Meanwhile libcurl calls `OnBody` and `OnProgress`,
 * which share the `Transfer` on the stack of `Get`.
 */
#include "services/net/https_request.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr long MAX_REDIRECTS = 5;

struct Transfer {
    std::stop_token stop;
    std::string body;
};

// A return value other than `count` is a write error to libcurl. The limit itself still fits: with
// 65,000 bytes held, a chunk of 536 is appended and one of 537 ends the transfer.
std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* context) {
    std::string& body = static_cast<Transfer*>(context)->body;
    if (body.size() + count > HttpsRequest::MAX_BODY_BYTES) {
        return 0;  // Fails the transfer.
    }
    body.append(bytes, count);
    return count;
}

int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->stop.stop_requested() ? 1 : 0;
}

void RequireTrustedPeer(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* authorities = std::getenv("SSL_CERT_FILE")) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, authorities);
    }
}

HttpsResponse Get(const std::string& url, std::stop_token stop) {
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) {
        return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    }

    Transfer transfer{std::move(stop)};
    RequireTrustedPeer(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(HttpsRequest::TIMEOUT.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Without this libcurl never calls `OnProgress`, and a stop request would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Only a failed transfer lands here. A 404 is returned with its body and no error, while a 200
    // whose body grew too large keeps its status and gets an error.
    if (result != CURLE_OK) {
        return {.status = static_cast<int>(status), .error = curl_easy_strerror(result)};
    }
    return {.status = static_cast<int>(status), .body = std::move(transfer.body)};
}

}  // namespace

HttpsRequest::HttpsRequest(std::string url) {
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);

    std::promise<HttpsResponse> promise;
    response = promise.get_future().share();
    // Destroying the `jthread` requests a stop and then joins, so the destructor waits for `Get`
    // to return.
    worker = std::jthread(
        [url = std::move(url), promise = std::move(promise)](std::stop_token stop) mutable {
            promise.set_value(Get(url, std::move(stop)));
        });
}

bool HttpsRequest::IsDone() const {
    return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
