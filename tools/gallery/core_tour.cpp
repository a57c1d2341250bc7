/*
 * Photographs the loading screen, coins flying out of a chest and the mark left by a click. The
 * loading screen runs on a bare engine, while the other two start a whole game from a prepared
 * save. The delays are short because the effects pass quickly.
 */
#include "content/boot_scene.h"
#include "gallery/gallery.h"

namespace {

const Tour loading{"loading", [](const Photographer& photo) {
                       // On its own, since the real start-up overtakes it within a few frames.
                       TestEngine engine{{.screen = photo.Options().screen}};
                       // The scene is loaded by name, so it has to be registered first.
                       Scenes::Register(BootScene());
                       Scenes::Load(BootScene().name);
                       engine.RunFor(2);
                       photo.Take(engine, "loading");
                   }};

const Tour coins{"coins", [](const Photographer& photo) {
                     // The save marks a clearance of chapter 1, whose chest is tapped next.
                     TestGame game{photo.Options(VeteranSave(1, {{"LevelClearance 1", 1}}))};
                     game.Tap("Chest 1");
                     game.RunFor(0.15F);
                     photo.Take(game, "coins_burst");
                     // Time adds up from the tap, so the second picture comes 0.9 seconds after
                     // it.
                     game.RunFor(0.75F);
                     photo.Take(game, "coins_arrival");
                 }};

const Tour click{"click", [](const Photographer& photo) {
                     TestGame game{photo.Options(VeteranSave(1, {{"MoneyAmount", 987654.0F}}))};
                     // The point scales with the window: at 540x1200 it is (270, 564).
                     game.Tap(photo.Options().screen * Vec2{0.5F, 0.47F});
                     game.RunFor(0.12F);
                     photo.Take(game, "click_mark_and_much_gold");
                 }};

}  // namespace
