/*
 * Writes the words of each animation step into the Text on its own object, which is fetched on the
 * first frame and must exist before any step runs.
 */
#include "core/startup/loading_text.h"

#include "core/events_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

void LoadingText::OnCreate() { EventsManager::Initialize(); }

void LoadingText::OnFirstFrame() { _text = Object().Get<Text>(); }

void LoadingText::Show(std::string words) { _text->text = std::move(words); }
