/*
 * Builds the settings window and the question whether to leave the battle. The window is a column
 * of three switches and a home button; that button opens the leave dialog, whose answers go to the
 * game manager or close the dialog. In a switch, MyToggle gets the knob and its two resting
 * places, while TrackLight follows the knob and fades the lit track accordingly. The hub's
 * _GameManager and _GridPanelUI must be set beforehand, since both are dereferenced during the
 * build.
 */
#include "content/hud/settings.h"

#include "content/cats/cat_looks.h"
#include "content/kit/widgets.h"
#include "content/stage.h"
#include "core/audio/my_toggle.h"
#include "core/game_manager.h"
#include "core/instances.h"
#include "grid/grid_panel_ui.h"
#include "platform/ui/layouts.h"
#include "screens/dialogs/are_you_sure.h"
#include "screens/dialogs/settings_panel_ui.h"

using namespace Kit;

namespace {

// From the track's centre to either resting place. AddSwitch places the knob's stops by it and
// TrackLight scales by it, so the light is full just where the knob stops.
constexpr float KnobTravel = 50;
const Vec2 ExitPictureSize{740, 480};

/// Lights a switch's track as its knob slides to the right.
class TrackLight : public Image {
public:
    // Must be set before the first frame, because OnAfterFrame dereferences it unchecked.
    Ref<SceneObject> knob;

    using Image::Image;

protected:
    void OnAfterFrame() override {
        // Maps the knob's x from -50..50 to an alpha of 0..1, with 0.5 at the centre. The clamp
        // covers a knob that goes past its stops.
        color.a = glm::clamp(0.5F + knob->LocalPosition().x / (2 * KnobTravel), 0.0F, 1.0F);
    }
};

// The name is both the object's name and the text that the player reads. The plate's position is
// left at zero, since the column layout places the rows.
void AddSwitch(SceneObject& list, SettingsToggleType type, const std::string& name, std::string_view icon) {
    Image& plate = Panel(list, "ui_rounded", Rect::At({0, 0}, {720, 140}), Color::Hex(0xF5DFB4));
    SceneObject& row = plate.Object();
    row.name = name;
    Picture(row, icon, Rect::At({-284, 0}, {104, 104}));
    Prose(row, name, Rect::At({-50, 0}, {320, 100}), 54).style.align = TextStyle::Align::Left;

    SceneObject& track = Panel(row, "ui_toggle_off", Rect::At({236, 0}, {200, 100})).Object();
    // Added before the knob, so the light lies over the dark track but under the knob.
    auto& light = Group(track, "Light").Add<TrackLight>(Sprite::Named("ui_toggle_on"));
    auto& toggle = row.Add<MyToggle>();
    toggle._toggleType = type;
    toggle._on = Sprite::Named("ui_knob_on");
    toggle._off = Sprite::Named("ui_knob_off");
    toggle._onPos = track.AddChild("On", Vec2{KnobTravel, 0});
    toggle._offPos = track.AddChild("Off", Vec2{-KnobTravel, 0});
    toggle._toggleIMG = Picture(track, toggle._on, Rect::At({KnobTravel, 0}, {112, 112}));
    // Only possible now: the light had to be made before the knob for the drawing order, so the
    // link is closed afterwards.
    light.knob = toggle._toggleIMG->Object();
    // The whole row of 720 by 140 takes the tap, not just the track.
    MakeButton(plate, [&toggle] { toggle.OnClick(); });
}

/// Three cats on what the player would walk away from.
Sprite ExitPicture(std::string name, Color ground, bool onPlates) {
    // The layers go from back to front: the ground first, then for each cat its plate, if wanted,
    // and the cat itself. Steps of 230 leave 10 units between plates 220 wide, and the outer
    // plates end at 340, inside the half width of 370.
    std::vector<SpriteLayer> layers{
        {.sprite = Sprite::Named("ui_rounded"), .size = ExitPictureSize, .tint = ground}};
    float x = -230;
    for (const ItemType kind : {ItemType::Wizard, ItemType::Archer, ItemType::Shield}) {
        if (onPlates)
            layers.push_back({.sprite = Sprite::Named("ui_tile"),
                              .offset = {x, 0},
                              .size = {220, 400},
                              .tint = Palette::LevelPlate[0]});
        layers.push_back(
            {.sprite = CatFigure(kind, 1), .offset = {x, -14}, .scale = Vec2{onPlates ? 0.74F : 0.86F}});
        x += 230;
    }
    return Sprite::Stack(std::move(name), ExitPictureSize, std::move(layers));
}

AreYouSureHome& AddLeaveDialog(Stage& stage) {
    auto& panel = Group(stage.dialogs, "AreYouSureHome").Add<AreYouSureHome>();
    // Tall enough that its answers lie below the button that asked, out of a double tap's reach.
    const DialogParts dialog = Dialog(panel.Object(), "LeaveDialog", {900, 1240}, "LEAVE?");
    panel._mainPanel = dialog.root;
    // Read once, during the build, so the grid panel must already have its main panel by then.
    panel.gridPanel = stage.hub._GridPanelUI->_mainPanel;
    panel.tutorialExit = ExitPicture("exit_grid", Palette::Well, true);
    panel.normalExit = ExitPicture("exit_battle", Color::Hex(0x8FD05E), false);
    // Starts with the normal picture; the panel holds both pictures and this image, so it can swap
    // them.
    panel.BG = Picture(dialog.sheet, panel.normalExit, FromTop(0, 390, ExitPictureSize));
    Prose(dialog.sheet, "This battle's cats and silver will be lost, and it pays no rewards.",
          FromTop(0, 800, {720, 240}), 50);

    GameManager& game = *stage.hub._GameManager;
    PushButton(dialog.sheet, "Leave", FromBottom(-185, 160, {340, 160}), {.face = Face::Red, .text = "LEAVE"},
               [&game] { game.AbadonLevel(); });
    PushButton(dialog.sheet, "Stay", FromBottom(185, 160, {340, 160}), {.text = "STAY"},
               [&panel] { panel.Close(); });
    return panel;
}

}  // namespace

// The three rows, the home button and the gaps add up to 420 + 160 + 84 = 664 units, which fits
// the 720 of the list with little to spare for a fourth switch.
SettingsPanelUI& BuildSettings(Stage& stage) {
    auto& panel = Group(stage.dialogs, "SettingsPanel").Add<SettingsPanelUI>();
    const DialogParts dialog =
        Dialog(panel.Object(), "Settings", {880, 900}, "SETTINGS", [&panel] { panel.Close(); });
    panel._mainPanel = dialog.root;

    SceneObject& list = Group(dialog.sheet, "Rows", Rect::At({0, -24}, {720, 720}));
    list.Add<StackLayout>(StackLayout::Axis::Column, 28);
    AddSwitch(list, SettingsToggleType::Music, "Music", "icon_music");
    AddSwitch(list, SettingsToggleType::Sounds, "Sound", "icon_sound");
    AddSwitch(list, SettingsToggleType::Haptics, "Haptics", "icon_haptics");

    // Added to the same layer after the settings' own group, so the question is drawn over the
    // window that opened it.
    AreYouSureHome& leave = AddLeaveDialog(stage);
    panel._homeBTN =
        PushButton(list, "Home", Rect::At({0, 0}, {480, 160}),
                   {.face = Face::Blue, .text = "HOME", .icon = "icon_home"}, [&leave] { leave.Open(); })
            .Object();
    // Inactive from the start, so the settings open without a way home until the button is
    // activated through _homeBTN.
    panel._homeBTN->SetActive(false);
    return panel;
}
