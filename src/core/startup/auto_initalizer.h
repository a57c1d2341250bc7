#pragma once

class AutoInitalizer {
public:
    /// Builds the root of the services, which outlives every scene. Call it once, before the first
    /// scene loads and after the resource "AdMob" has been registered.
    static void Init();
};
