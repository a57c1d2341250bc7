#pragma once

#include "platform/scene/behaviour.h"
#include "tutorials/kit/hint.h"

/// The values of `TutorialData::TutorialStage`. The items, the table and the battle button read it too,
/// and allow only what the step is about.
enum class GuidedStep {
    Placing = 0,
    Placed = 1,
    FreeRerollLit = 2,
    FreeReroll = 3,
    Merging = 4,
    Merged = 5,
    LuckyCat = 6,
    LuckyCatSeen = 7,
    BattleButton = 8,
    FirstWave = 9,
    PieceOffered = 10,
    GridPiece = 11,
    PlacingTheRest = 12,
    PaidRerollLit = 13,
    PaidReroll = 14,
    Unguided = 15,
};

/// Owns a few steps of the first battle's tutorial. The stages never call one another: each waits for
/// the step counter or for an event, and moves the counter on.
class GuidedStage : public Behaviour {
protected:
    /// Switches the stage off for a player who has the tutorial behind them.
    void OnCreate() override;
    /// Called at creation, unless the stage is switched off.
    virtual void Listen() {}

    static bool IsAt(GuidedStep step);
    static void GoTo(GuidedStep step);
    static SceneObject& Table();
    static bool IsTableEmpty() { return Table().ChildCount() == 0; }

    /// Shows `button` in the spotlight.
    static void Light(SceneObject& button);
    /// Shows how to drag the table's first item to the grid: to `cell`, or as near it as there is room.
    void ShowPlacing(Vec2i cell, Action then = {});
    /// Ends a step that lit something, and with it the stage.
    void Finish(SceneObject& caption, GuidedStep next);

    Hint _hint{*this};
    bool _complete = false;
};
