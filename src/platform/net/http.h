#pragma once

#include <future>
#include <string>
#include <string_view>

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body{};
    /// Why the request failed; empty when it succeeded.
    std::string error{};
};

/// The back end that talks to web servers.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Returns at once. Requests run side by side, and each ends in a response sooner or later.
    virtual std::future<HttpResponse> Get(const std::string& url) = 0;
};

/// A GET through the running engine's client, for a sequence to wait on. Without a client it fails.
///
///     WebRequest request{url};
///     co_await Until{[&request] { return request.IsDone(); }};
class WebRequest {
public:
    explicit WebRequest(const std::string& url);

    bool IsDone() const;
    const HttpResponse& Response() const { return _response.get(); }

private:
    std::shared_future<HttpResponse> _response;
};

/// Escapes all but letters, digits and "-._~", so that `text` stays one piece of an address.
std::string PercentEncoded(std::string_view text);
