/*
 * Builds the tutorial's announcements and hints: dialogs for a cleared wave and a new cat,
 * captions for the save slot and the ultimate, a bare page for ultimates, and the intro. Each
 * function adds a tip component, builds its contents hidden or inside a dialog, and hands over the
 * parts by reference. The intro is the one tip whose start is wired up here, to the beginning of a
 * wave.
 */
#include "content/tutorials/tips.h"

#include "content/cats/cat_rig.h"
#include "content/cats/keeper_rig.h"
#include "content/grid/grid_screen.h"
#include "content/kit/shine.h"
#include "content/kit/widgets.h"
#include "content/stage.h"
#include "content/tutorials/captions.h"
#include "core/events_manager.h"
#include "platform/timing/tween.h"
#include "tutorials/tips/first_time_ultimate_ready.h"
#include "tutorials/tips/game_play_intro.h"
#include "tutorials/tips/item_save_tutorial.h"
#include "tutorials/tips/new_cat_tutorial.h"
#include "tutorials/tips/ultimate_tutorial.h"
#include "tutorials/tips/wave_end_infrom.h"

namespace {

/// Where an announcement's figure stands, from the top of its sheet.
constexpr float FigureFeet = 640;

/// A sheet with a glow for a figure, room for some words, and one button, "Okay", that closes `panel`.
SceneObject& AddAnnouncement(UIPanel& panel, std::string title, std::string answer) {
    // The dialog is built under the panel's own object, so the button's reference to the panel
    // holds for as long as the button exists. The root goes to the panel, while the sheet goes
    // back to the caller, who adds the figure and the words.
    const Kit::DialogParts dialog = Kit::Dialog(panel.Object(), "Root", {920, 1260}, std::move(title));
    panel._mainPanel = dialog.root;
    Kit::Sunburst(dialog.sheet, Kit::FromTop(0, 420, {640, 640}), Palette::Gold);
    Kit::Twinkle(dialog.sheet, Kit::FromTop(0, 400, {640, 460}), Palette::Gold, 6);
    Kit::PushButton(dialog.sheet, "Okay", Kit::FromBottom(0, 160, {480, 160}),
                    {.text = std::move(answer), .textSize = 72}, [&panel] { panel.Close(); });
    return dialog.sheet;
}

// A point without size for a rig to stand on. Both kinds of announcement use it, so their figures
// stand at the same height.
SceneObject& AddPedestal(SceneObject& sheet) {
    return Kit::Group(sheet, "Feet", Kit::FromTop(0, FigureFeet, {0, 0}));
}

void AddWaveEndTip(SceneObject& layer) {
    SceneObject& sheet =
        AddAnnouncement(Kit::Group(layer, "WaveEndTip").Add<WaveEndInfrom>(), "WAVE CLEARED!", "GOT IT");
    AddKeeperRig(AddPedestal(sheet), 1.55F);
    Kit::Prose(sheet,
               Emphasised("After every wave you earn *silver* and *new cats* arrive. Place and merge them "
                          "before the next one!"),
               Kit::FromTop(0, 840, {760, 280}), 50);
}

// Each cat gets a hidden page of its own on the shared sheet, all in the same place, so no more
// than one should be shown at a time.
SceneObject& AddNewCat(SceneObject& sheet, ItemType type, std::string_view words) {
    SceneObject& page = Kit::HiddenGroup(sheet, CatName(type));
    AddCatRig(AddPedestal(page), type, 1, 1.55F);
    Kit::Label(page, CatName(type), Kit::FromTop(0, 740, {760, 110}), 92, Palette::Gold);
    Kit::Prose(page, Emphasised(words), Kit::FromTop(0, 890, {760, 170}), 50);
    return page;
}

void AddNewCatTip(SceneObject& layer) {
    auto& tip = Kit::Group(layer, "NewCatTip").Add<NewCatTutorial>();
    SceneObject& sheet = AddAnnouncement(tip, "NEW CAT!", "WELCOME!");
    tip._zeus = AddNewCat(sheet, ItemType::Zeus, "His *lightning* leaps from<br>one enemy to the next.");
    tip._sniper = AddNewCat(sheet, ItemType::Sniper, "Picks off enemies<br>from *far away*.");
    // Relies on AddAnnouncement having set the main panel.
    Kit::Confetti(*tip._mainPanel);
}

// The tip sits on the layer itself and has no panel: its caption is all there is to show.
void AddSaveSlotTip(SceneObject& layer, Image& slot) {
    auto& tip = layer.Add<ItemSaveTutorial>();
    tip._saveEquipmentLockedIMG = slot;
    tip._text =
        AddCaption(layer, "SaveSlotCaption", 1570, "A gift! The *basket* keeps<br>one item for later.").root;
    // The locked basket is dark, even in the spotlight.
    Kit::Twinkle(*tip._text, Rect::At({400, -340}, {260, 240}), Palette::Gold, 14);
}

void AddUltimateTip(SceneObject& layer) {
    auto& tip = Kit::Group(layer, "UltimateTip").Add<FirstTimeUltimateReady>();
    SceneObject& root = Kit::HiddenGroup(tip.Object(), "Root");
    tip._mainPanel = root;
    const Caption caption =
        AddCaption(root, "Caption", 1060, "An *ultimate* is ready!<br>Tap it to let it loose.");
    // AddCaption leaves its root hidden. Here the outer root does the hiding, so the caption has
    // to be on already, or opening the panel would show nothing.
    caption.root.SetActive(true);
    // The Wizard's ultimate cannot be fired, so there has to be another way on.
    Kit::PushButton(caption.root, "Close", Rect::At({-70, 20}, {120, 120}, Anchor::TopRight),
                    {.face = Kit::Face::Red, .icon = "icon_close"}, [&tip] { tip.Close(); });
}

void AddUltimatePage(SceneObject& layer) {
    auto& page = Kit::Group(layer, "UltimatePage").Add<UltimateTutorial>();
    page._mainPanel = Kit::HiddenGroup(page.Object(), "Root");
    // Placed under the main panel, which therefore has to be assigned first.
    page._board = Kit::Panel(*page._mainPanel, "ui_panel", Rect::At({0, 0}, {920, 1260}));
}

// Returns the bubble and not its text, since the whole bubble is what the intro scales.
SceneObject& AddIntroLine(SceneObject& root, float y, std::string_view words) {
    // The line is built larger by the inverse of the scale it is shown at, and so ends up at the
    // intended size. With a scale of 0.5, the 900 by 220 bubble would be built at 1800 by 440 and
    // its text at 108 instead of 54.
    const float enlarged = 1 / GamePlayIntro::CaptionScale;
    SceneObject& bubble =
        *AddBubble(root, Kit::FromTop(0, y, Vec2{900, 220} * enlarged), words, 54 * enlarged)
             .Object()
             .Parent();
    // Scaled to nothing but left active, so it stays unseen until it is scaled up.
    bubble.SetScale(0);
    return bubble;
}

void AddIntro(SceneObject& layer) {
    auto& intro = Kit::Group(layer, "Intro").Add<GamePlayIntro>();
    SceneObject& root = Kit::HiddenGroup(intro.Object(), "Root");
    intro._mainPanel = root;
    // Added before the mascot and the lines, so that it darkens the battle behind them and not
    // them.
    Kit::Dimmer(root);
    intro._chick = Kit::Group(root, "Mascot", Kit::FromTop(0, 1900, {0, 0}));
    AddKeeperRig(*intro._chick, 1.9F);
    // Starts at nothing like the lines. The rig's own 1.9 is set on a child, so scaling this group
    // to 1 gives the keeper her full size.
    intro._chick->SetScale(0);
    intro._text1 = AddIntroLine(root, 620, "Here they come, straight<br>for our *wall*!");
    intro._text2 = AddIntroLine(root, 870, "The cats fight *by themselves*.");
    intro._text3 = AddIntroLine(root, 1120, "Hold out through *every wave*<br>and the day is ours!");
    // Only after the raise: starting marks the intro as done, and the music and the squad still have to
    // hear that it is not.
    EventsManager::OnWaveStart.Add(
        &intro, [&intro] { Tween::After(intro, 0, [&intro] { intro.StartPlayIntro(); }); });
}

}  // namespace

// The intro is added last and so lies over the other tips. The save slot's image is all that is
// taken from the grid, which must be built by then.
void BuildTips(Stage& stage, const GridParts& grid) {
    SceneObject& layer = Kit::Group(stage.tutorial, "Tips");
    AddWaveEndTip(layer);
    AddNewCatTip(layer);
    AddSaveSlotTip(layer, grid.lockedSaveSlot);
    AddUltimateTip(layer);
    AddUltimatePage(layer);
    AddIntro(layer);
}
