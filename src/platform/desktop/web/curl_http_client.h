#pragma once

#include "platform/net/http.h"

#include <chrono>

/// Speaks HTTP and HTTPS through libcurl, one thread to a request. It checks certificates and follows
/// no redirect, so an address that holds a secret goes nowhere else.
class CurlHttpClient : public HttpClient {
public:
    /// A request fails when it has taken `timeout` in all.
    explicit CurlHttpClient(std::chrono::milliseconds timeout);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::future<HttpResponse> Get(const std::string& url) override;

private:
    std::chrono::milliseconds _timeout;
};
