/*
 * Passes a designer's edits, resets and marker drawing on to the behaviours that derive from the
 * matching handler. One check yields null in play or for other behaviours, so callers only test
 * the pointer.
 */
#include "platform/editor/editor.h"

#include "platform/scene/scenes.h"

namespace Editor {
namespace {

template <class Handler> Handler* InEditMode(Behaviour& behaviour) {
    return Scenes::IsPlaying() ? nullptr : dynamic_cast<Handler*>(&behaviour);
}

}  // namespace

void NoteEdit(Behaviour& behaviour) {
    if (auto* handler = InEditMode<EditHandler>(behaviour)) handler->OnValuesChanged();
}

void Reset(Behaviour& behaviour) {
    if (auto* handler = InEditMode<ResetHandler>(behaviour)) handler->OnReset();
}

std::vector<Marker> DrawMarkers() {
    std::vector<Marker> markers;
    for (Behaviour* behaviour : Scenes::FindAll<Behaviour>()) {
        auto* source = InEditMode<MarkerSource>(*behaviour);
        if (source == nullptr || !behaviour->Object().IsShown()) continue;
        // Each source gets a fresh pen, so a colour or space set by one does not carry over.
        MarkerPen pen{markers};
        source->OnDrawMarkers(pen);
    }
    return markers;
}

}  // namespace Editor
