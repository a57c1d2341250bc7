#pragma once

#include "platform/timing/sequence.h"

#include <functional>
#include <map>
#include <string>

/// A picture from the web, still in the file format that it was sent in.
struct WebTexture {
    std::string bytes;
};

/// Fetches profile pictures, each only once.
class FaceBookUtility {
public:
    static inline std::map<std::string, WebTexture> _textures;

    /// For the caller to start. A failed request is only logged.
    static Sequence GetTexture(std::string id, std::string url,
                               std::function<void(const WebTexture&)> callback);
};
