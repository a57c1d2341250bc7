#pragma once

/// The sound manager, with a clip for every sound and a source for every loudness.
void BuildSpeakers();
