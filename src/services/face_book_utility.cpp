/*
 * Downloads a picture on the first request for an id and answers later ones from a shared map,
 * whatever url they give.
 */
#include "services/face_book_utility.h"

#include "platform/base/log.h"
#include "platform/net/http.h"

// The strings and the callback are taken by value, since the coroutine is still using them after
// the wait, when references could dangle.
Sequence FaceBookUtility::GetTexture(std::string id, std::string url,
                                     std::function<void(const WebTexture&)> callback) {
    constexpr int StatusOk = 200;
    if (!_textures.contains(id)) {
        const WebRequest request{url};
        co_await Until{[&request] { return request.IsDone(); }};
        // A failure stores nothing and skips the callback, so a later call for the same id tries
        // again.
        if (request.Response().status != StatusOk) {
            Log::Info("{}", request.Response().error);
            co_return;
        }
        _textures[id].bytes = request.Response().body;
    }
    callback(_textures.at(id));
}
