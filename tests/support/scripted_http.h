#pragma once

#include "platform/net/http.h"

#include <vector>

/// Keeps every request waiting until the test gives its answer.
struct ScriptedHttp : HttpClient {
    std::vector<std::string> urls;
    std::vector<std::promise<HttpResponse>> answers;

    std::future<HttpResponse> Get(const std::string& url) override {
        urls.push_back(url);
        return answers.emplace_back().get_future();
    }
};
