#pragma once

class Image;
class SceneObject;
struct OfferDialogs;
struct Stage;

/// The wave title and the experience bar above the field; below it, the tray of icons and offers.
void BuildBattleHud(Stage& stage, const OfferDialogs& dialogs);

/// Returns the fill.
Image& AddExperienceBar(SceneObject& layer);
