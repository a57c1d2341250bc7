/*
 * Builds the base of the battle scene: camera, canvas, layout templates, managers and the stacked
 * bands of the interface. BuildStage first makes the managers object, since both BuildScreen and
 * BuildManagers add components to it. Balance data flows from the argument into the managers, and
 * the hub collects references to them. The resulting Stage is what the area builders work on.
 */
#include "content/stage.h"

#include "balance/enemy_stats_controller.h"
#include "balance/level_difficulty_controller.h"
#include "content/battle/field.h"
#include "content/kit/widgets.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "screens/adaptation/screen_manager.h"

namespace {

/// The road is 700 art units wide; this keeps a figure's shoulders on it.
constexpr float SpawnWidth = 2.5F;
/// A landscape canvas is 1080 high, and has to hold the whole column.
const float LandscapeScale = 1080 / Kit::Column.y;
/// Over the tutorials' hand and spotlight, under the advertisements.
constexpr int EffectsOrder = 60;

// The real canvas and both templates get their column here, so the three have the same rectangle.
SceneObject& AddColumn(SceneObject& canvas) {
    return Kit::Group(canvas, "Column", Rect::At({0, 0}, Kit::Column));
}

/// The column has no children here, so turning the screen rescales it and touches nothing inside.
SceneObject& LayoutTemplate(std::string name, float columnScale) {
    SceneObject& root = Scenes::NewObject(std::move(name));
    root.SetRect({});
    // A template is read for its layout and never shown.
    root.SetActive(false);
    AddColumn(root).SetScale(columnScale);
    return root;
}

/// Returns the column.
SceneObject& BuildScreen(SceneObject& managers) {
    // The background colour shows wherever nothing is drawn.
    Scenes::NewObject("Camera").Add<Camera>().background = Palette::Ink;

    SceneObject& canvas = Scenes::NewObject("Canvas");
    canvas.SetRect({});
    canvas.Add<Canvas>();

    auto& screen = managers.Add<ScreenManager>();
    screen.baseCanvas = canvas;
    screen.PortraitCanvas = LayoutTemplate("PortraitCanvas", 1);
    // Scaled to fit by height: a column twice as high as the landscape canvas would be halved.
    screen.LandscapeCanvas = LayoutTemplate("LandscapeCanvas", LandscapeScale);
    // The field is the same either way: landscape only adds scenery at its sides.
    screen._enemyScalePort = screen._enemyScaleLand = 1;
    screen._projectileScalePort = screen._projectileScaleLand = 1;
    screen._particleScalePort = screen._particleScaleLand = 1;
    // One width for both orientations, so turning the screen doesn't change where enemies may
    // appear.
    screen._enemySpawnWidthPort = screen._enemySpawnWidthLand = SpawnWidth;
    return AddColumn(canvas);
}

// Each manager is a component of the one object, and the hub gets its reference at once. A new
// manager needs both steps, or code that goes through the hub won't find it.
Instances& BuildManagers(SceneObject& managers, const Balance& balance) {
    auto& hub = managers.Add<Instances>();
    hub._GameManager = managers.Add<GameManager>();
    hub._ProjectileAimPositionSaver = managers.AddChild("ProjectileAim");
    // Takes its balance through the constructor, unlike the managers below, whose fields are
    // filled in after they are added.
    hub._LevelRewardsController = managers.Add<LevelRewardsController>(balance.rewards);

    hub._LevelManager = managers.Add<LevelManager>();
    hub._LevelManager->height = SpawnHeight;
    hub._LevelManager->_levelInfos = balance.levels;

    hub._EnemyStatsController = managers.Add<EnemyStatsController>();
    hub._EnemyStatsController->_enemyStatsInfoList = balance.enemies;

    hub._SquadDataController = managers.Add<SquadDataController>();
    hub._SquadDataController->_listofCatData = balance.cats;

    // Filled through a local reference and given to the hub at the end, when its settings are
    // complete.
    auto& difficulty = managers.Add<LevelDifficultyController>();
    difficulty.DifficultyConditionHPWin = balance.difficulty.DifficultyConditionHPWin;
    difficulty.DifficultyConditionLose = balance.difficulty.DifficultyConditionLose;
    difficulty._modes = balance.difficulty.Modes;
    difficulty._forceLevelDifficulty = balance.difficulty.ForcedByLevel;
    hub._LevelDifficultyController = difficulty;
    return hub;
}

}  // namespace

// The stage keeps a reference to `balance`, so the caller's object has to outlive it.
Stage BuildStage(const Balance& balance) {
    SceneObject& managers = Scenes::NewObject("Managers");
    SceneObject& column = BuildScreen(managers);
    // Initialisers run in the order written. The bands are therefore created from back to front,
    // and moving one changes what covers what.
    const Stage stage{.balance = balance,
                      .hub = BuildManagers(managers, balance),
                      .managers = managers,
                      .talentStats = std::make_shared<Core::SkillTree::SkillTreeStats>(),
                      .menu = Kit::Group(column, "MenuBand"),
                      .bottomBar = Kit::Group(column, "BottomBarBand"),
                      .hud = Kit::Group(column, "HudBand"),
                      .grid = Kit::Group(column, "GridBand"),
                      .topBar = Kit::Group(column, "TopBarBand"),
                      .offers = Kit::Group(column, "OffersBand"),
                      .results = Kit::Group(column, "ResultsBand"),
                      .tutorial = Kit::Group(column, "TutorialBand"),
                      .dialogs = Kit::Group(column, "DialogsBand"),
                      .effects = Kit::Group(column, "EffectsBand")};
    // A canvas of its own lifts this band above the others, whatever their order in the column.
    stage.effects.Add<Canvas>(Canvas::Space::Screen, EffectsOrder);
    return stage;
}
