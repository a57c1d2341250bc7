/*
 * Assembles the stages of the guided first battle on one layer of the stage's tutorial object. A
 * typical Add function makes a caption, adds one stage component to the layer, and hands it the
 * caption, the buttons and the board cells it works with. Two things run beside those components:
 * event listeners, which swap captions on merges and when the board is resized, and ShownDuring,
 * which shows an object while the current step lies within a range.
 */
#include "content/tutorials/guided_battle.h"

#include "content/cats/cat_looks.h"
#include "content/grid/grid_screen.h"
#include "content/kit/cover.h"
#include "content/kit/widgets.h"
#include "content/stage.h"
#include "content/tutorials/captions.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "platform/animation/animator.h"
#include "tutorials/first_battle/add_grid.h"
#include "tutorials/first_battle/item_to_grid_stage.h"
#include "tutorials/first_battle/lucky_cat_stage.h"
#include "tutorials/first_battle/merge_stage.h"
#include "tutorials/first_battle/reroll_stage.h"
#include "tutorials/first_battle/reroll_with_cost_stage.h"
#include "tutorials/first_battle/to_battle_stage.h"

namespace {

// Where the captions go, from the top. Those of the drags keep clear of the hand's way; those of the
// buttons lie on the table, which is empty at the time.
constexpr float OverTheBoard = 370;
constexpr float OverTheGrownBoard = 318;
constexpr float UnderTheBoard = 1540;
constexpr float OnTheTable = 1820;

constexpr int GuidedMerges = 2;

/// Shows `target` during a run of steps.
class ShownDuring : public Behaviour {
public:
    // Both ends belong to the run, so passing the same step twice means that step alone.
    ShownDuring(SceneObject& target, GuidedStep first, GuidedStep last)
        : _target(target), _first(first), _last(last) {}

protected:
    // Sets the target's state anew after each frame, so showing or hiding the target from
    // elsewhere does not last. It is added to the layer rather than to the target, and so keeps
    // running while the target is hidden.
    void OnAfterFrame() override {
        // The stored stage number is read as a GuidedStep, so the enum's values have to agree with
        // the stored numbers and rise in the order of play, or the range test picks the wrong
        // steps.
        const auto step = static_cast<GuidedStep>(TutorialData::TutorialStage);
        _target->SetActive(step >= _first && step <= _last);
    }

private:
    Ref<SceneObject> _target;
    GuidedStep _first;
    GuidedStep _last;
};

// The buttons stay hidden from the start until their own steps show them: a reroll or a wave at the
// wrong moment would take away what a step is waiting for.
ItemToGridStage& AddPlacing(SceneObject& layer, const GridParts& grid) {
    // The stage is returned because its caption is also needed by the free reroll.
    auto& stage = layer.Add<ItemToGridStage>();
    stage._text =
        AddCaption(layer, "PlaceCaption", OverTheBoard, "Monsters are coming!<br>*Drag* cats to the board.")
            .root;
    stage._offs = {grid.buttons.freeReroll.Object(), grid.buttons.paidReroll.Object(),
                   grid.buttons.battle.Object(), grid.saveCorner, grid.totals};
    stage._scrollView = grid.scrollView;
    stage._gridPivot = grid.gridPivot;
    // With Lucky in the top row too, this leaves room for the Wizard and the Axe in the start block.
    stage.endPoints = {Vec2i{1, 4}, Vec2i{2, 4}, Vec2i{1, 3}};
    return stage;
}

// Besides its own caption, the stage gets the one of the placing step as the text that came
// before.
void AddFreeReroll(SceneObject& layer, const GridParts& grid, SceneObject& captionBefore) {
    auto& stage = layer.Add<RerollStage>();
    stage._text =
        AddCaption(layer, "RerollCaption", OnTheTable, "Call for more cats!<br>This *reroll* is free.").root;
    stage._textBefore = captionBefore;
    stage._rerollBtn = grid.buttons.freeReroll.Object();
}

/// Cat plus cat makes a bigger cat.
SceneObject& AddMergeSum(SceneObject& parent) {
    // Hangs out below the caption's box, as the negative height says. Being a child of the
    // caption's root, it comes and goes with it.
    SceneObject& sum = Kit::Panel(parent, "ui_bubble", Kit::FromBottom(132, -84, {764, 196})).Object();
    // The level picks both the figure and its badge. The sum reads level 1 plus level 1 gives
    // level 2, with the result drawn larger, at 164 against 150.
    const auto cat = [&sum](float x, int level, float size) {
        SceneObject& figure =
            Kit::Picture(sum, CatFigure(ItemType::Dagger, level), Rect::At({x, 0}, Vec2{size})).Object();
        Kit::Picture(figure, "ui_badge_" + std::to_string(level),
                     Rect::At({6, 40}, {60, 60}, Anchor::BottomLeft));
    };
    cat(-250, 1, 150);
    Kit::Picture(sum, "icon_plus", Rect::At({-135, 0}, {64, 64}));
    cat(-10, 1, 150);
    Kit::Picture(sum, "icon_arrow", Rect::At({110, 0}, {72, 72})).color = Palette::Gold;
    cat(250, 2, 164);
    return sum;
}

void AddMerging(SceneObject& layer) {
    const Caption caption =
        AddCaption(layer, "MergeCaption", OverTheBoard, "Drag a cat onto its twin<br>to *merge* them!");
    SceneObject& sum = AddMergeSum(caption.root);
    // The count lives inside the listener: the first level-up changes nothing, the second hides
    // the sum and replaces the words, and later ones return at once. Counting starts when the
    // listener is added, not when the caption appears.
    EventsManager::OnItemLevelUP.Add(&sum, [&sum, &text = caption.text, merges = 0]() mutable {
        if (++merges != GuidedMerges) return;
        sum.SetActive(false);
        text.text = Emphasised("Much stronger! Now find<br>room for *everyone else*.");
    });

    // Unlike in the placing stage, the text here is the words alone; the root, which holds the
    // keeper, the bubble and the sum, goes in as the image.
    auto& stage = layer.Add<MergeStage>();
    stage._text = caption.text.Object();
    stage._mergeTutorilImage = caption.root;
    stage.endPoint = {3, 4};
}

void AddLuckyCat(SceneObject& layer) {
    layer.Add<LuckyCatStage>()._text = AddCaption(layer, "LuckyCaption", UnderTheBoard,
                                                  "*Lucky* doesn't fight, but<br>brings *silver* every wave.")
                                           .root;
}

void AddToBattle(SceneObject& layer, const GridParts& grid) {
    auto& stage = layer.Add<ToBattleStage>();
    stage._text = AddCaption(layer, "BattleCaption", OnTheTable, "The squad is ready.<br>To *battle*!").root;
    stage._toBattleBtn = grid.buttons.battle.Object();
    stage._offs = {grid.totals};
    stage._scrollView = grid.scrollView;
    stage._gridPivot = grid.gridPivot;
}

/// The expanded board leaves no room for the keeper, so a small bubble in the top bar stands in.
SceneObject& AddPieceCaptions(SceneObject& layer) {
    // The stage shows and hides this outer group as its text, while the two captions inside take
    // turns according to the size of the board.
    SceneObject& root = Kit::HiddenGroup(layer, "PieceCaptions");
    SceneObject& large =
        AddCaption(root, "PieceCaption", OverTheBoard, "More room! Drag the<br>*new cells* to the board.")
            .root;
    // The cells belong to the caption but lie well below it, at 370 - 1440 = -1070 from its
    // middle. The caption itself hangs at OverTheBoard, so that term cancels out, and the cells
    // stay in place on the screen if the constant changes.
    for (const float x : {-180.0F, 0.0F})
        Kit::Panel(large, "ui_cell_dash", Rect::At({x, OverTheBoard - 1440}, Vec2{170}), Palette::PaleGold);
    SceneObject& small = Kit::Group(root, "DoneCaption");
    AddBubble(small, Kit::FromTop(-70, 120, {600, 170}), "Drop it against the board,<br>then tap *DONE*.",
              42);

    // Both listeners hold a copy of this. It refers to scene objects and not to locals, so it
    // still works after the function returns.
    const auto show = [&large, &small](bool isExpanded) {
        large.SetActive(!isExpanded);
        small.SetActive(isExpanded);
    };
    // Needed from the start: AddCaption leaves the large caption hidden and the small group is
    // not, so without this call the wrong one would appear with the root.
    show(false);
    EventsManager::OnGridMaximize.Add(&root, [show] { show(true); });
    EventsManager::OnGridMinimize.Add(&root, [show] { show(false); });
    return root;
}

void AddGridPiece(SceneObject& layer, const GridParts& grid) {
    auto& stage = layer.Add<AddGrid>();
    stage._text = AddPieceCaptions(layer);
    stage.endPoint = {1, 1};
    stage._completeBtn = grid.buttons.complete.Object();
    stage._rerollBtn = grid.buttons.paidReroll.Object();
    stage._rerollRewardedBtn = grid.buttons.rewardedReroll.Object();
    stage._battleBtn = grid.buttons.battle.Object();
}

/// Shakes both captions, of which one is showing.
Animator& AddNudge(SceneObject& layer, SceneObject& first, SceneObject& second) {
    // Sways to 24, -22, 14 and -6, dying down within 0.4 seconds. It begins and ends at 0, where
    // both captions stand, so neither jumps.
    const Curve shake{{0, 0}, {0.15F, 24}, {0.4F, -22}, {0.65F, 14}, {0.85F, -6}, {1, 0}};
    return Kit::Group(layer, "Guide")
        .Add<Animator>()
        .AddState("Still", {})
        .AddState("Hint", {.seconds = 0.4F,
                           .tracks = {{first, Property::X, shake}, {second, Property::X, shake}},
                           .next = "Still"});
}

// Serves two steps: placing the rest of the cats, then paying for a reroll.
void AddPaidReroll(SceneObject& layer, const GridParts& grid, Instances& hub) {
    using enum GuidedStep;
    SceneObject& rest =
        AddCaption(layer, "RestCaption", OverTheGrownBoard, "Now put the *new cats*<br>on the board.").root;
    // No stage is given this caption as its text, so its step is watched here instead.
    layer.Add<ShownDuring>(rest, PlacingTheRest, PlacingTheRest);

    // A second battle button under a cover, in the same row as the real one. It starts hidden and
    // is shown throughout both steps.
    Button& lockedBattle = AddBattleButton(grid.buttons.row, "LockedBattle", hub);
    Kit::Cover(lockedBattle.Object()).SetActive(true);
    lockedBattle.Object().SetActive(false);
    layer.Add<ShownDuring>(lockedBattle.Object(), PlacingTheRest, PaidReroll);

    auto& stage = layer.Add<RerollWithCostStage>();
    stage._text = AddCaption(layer, "PaidRerollCaption", OnTheTable + 30,
                             "*Silver* buys more rerolls.<br>Go on, try one!")
                      .root;
    stage._rerollBtn = grid.buttons.paidReroll.Object();
    stage._rerollRewardedBtn = grid.buttons.rewardedReroll.Object();
    stage._battleBtn = grid.buttons.battle.Object();
    stage._battleBTN = lockedBattle;
    // Must follow the assignment of the stage's text, which is dereferenced here.
    stage._animatorCompleteGuideFirst = AddNudge(layer, rest, *stage._text);
    stage.endPoint = {3, 2};
}

}  // namespace

void BuildGuidedBattle(Stage& stage, const GridParts& grid) {
    SceneObject& layer = Kit::Group(stage.tutorial, "GuidedBattle");
    // The placing stage is built first, since its caption is an argument to the free reroll. The
    // other calls depend only on the layer, the grid and the hub.
    AddFreeReroll(layer, grid, *AddPlacing(layer, grid)._text);
    AddMerging(layer);
    AddLuckyCat(layer);
    AddToBattle(layer, grid);
    AddGridPiece(layer, grid);
    AddPaidReroll(layer, grid, stage.hub);
}
