/*
 * Starts GET requests through the current engine's client, lets callers poll them without
 * blocking, and escapes text for use in addresses.
 */
#include "platform/net/http.h"

#include "platform/backends.h"

#include <fmt/core.h>

#include <chrono>

namespace {

std::future<HttpResponse> Send(const std::string& url) {
    if (HttpClient* client = CurrentBackends().http) return client->Get(url);
    // The promise is kept before its future is handed out, so the request is done at once and
    // fails through the response like others.
    std::promise<HttpResponse> failure;
    failure.set_value({.error = "This program has no web client"});
    return failure.get_future();
}

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

WebRequest::WebRequest(const std::string& url) : _response(Send(url)) {}

bool WebRequest::IsDone() const {
    return _response.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9".
    for (const char c : text)
        encoded += IsUnreserved(c) ? std::string{c} : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}
