/*
 * Runs each GET as a blocking libcurl transfer on a thread of its own and hands the outcome back
 * through a future. The client object starts and ends libcurl's global state, while each request
 * makes its own handle. A transfer that fails comes back as text in the response's error.
 */
#include "platform/desktop/web/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace {

std::size_t AppendToBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    // libcurl takes any count other than the one it passed as a write error and aborts the
    // transfer.
    return size * count;
}

HttpResponse Fetch(const std::string& url, std::chrono::milliseconds timeout) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    if (!handle) return {.error = "Cannot start a request"};

    HttpResponse response;
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // Signals and threads do not mix.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
        return response;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Integer division keeps the hundreds: 204 gives 2 and passes, while 301, which is not
    // followed, gives 3 and sets an error beside the body already received.
    if (status / 100 != 2) response.error = fmt::format("HTTP status {}", status);
    return response;
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeout) : _timeout(timeout) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("Cannot start libcurl");
}

CurlHttpClient::~CurlHttpClient() { curl_global_cleanup(); }

std::future<HttpResponse> CurlHttpClient::Get(const std::string& url) {
    // The async policy starts the thread now. A deferred call would run only when someone asked
    // for its result, and polling would never find it ready.
    return std::async(std::launch::async, Fetch, url, _timeout);
}
