#pragma once

/// Registers the ad manager's template and the local ad network's placeholders. Start-up needs them
/// before the first scene.
void RegisterServiceResources();
