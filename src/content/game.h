#pragma once

struct Balance;

/// Starts the game on the running engine: the next frame shows the loading screen. The caller keeps
/// `balance` alive for as long as the engine.
void LaunchGame(const Balance& balance);
