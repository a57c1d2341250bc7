#include "content/battle/formations.h"

#include "content/battle/field.h"
#include "platform/scene/scenes.h"

#include <array>

namespace {

struct Row {
    /// From the column's top.
    float y;
    /// How far from the middle its ends may stand and still reach the far end of the wall with an axe.
    float reach;
};

/// In the order in which they fill: before the wall, on it, then further up the road.
constexpr std::array Rows{Row{1742, 400}, Row{1835, 360}, Row{1660, 400}, Row{1590, 380}};
constexpr int ComfortableRow = 7;
constexpr float WidestSpacing = 190;

void AddRow(SceneObject& formation, const Row& row, int count, bool isStaggered) {
    const float gaps = static_cast<float>(count - 1);
    const float spacing = std::min(WidestSpacing, 2 * row.reach / (gaps + (isStaggered ? 0.5F : 0.01F)));
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - gaps / 2) * spacing + (isStaggered ? spacing / 4 : 0);
        // Every other cat stands a little back, so that neighbours overlap tidily.
        formation.AddChild("Place", OnField(x, row.y - (i % 2 == 0 ? 0.0F : 10.0F)));
    }
}

void AddFormation(SceneObject& formations, int squad) {
    SceneObject& formation = formations.AddChild("Formation");
    const int rows = std::min((squad + ComfortableRow - 1) / ComfortableRow, static_cast<int>(Rows.size()));
    for (int row = 0; row < rows; ++row) {
        const int count = squad / rows + (row < squad % rows ? 1 : 0);
        // A row as long as the first would hide right behind it.
        const bool isStaggered = (row == 1 || row == 2) && count == (squad + rows - 1) / rows;
        AddRow(formation, Rows.at(static_cast<std::size_t>(row)), count, isStaggered);
    }
}

}  // namespace

SceneObject& BuildFormations() {
    SceneObject& formations = Scenes::NewObject("Formations");
    for (int squad = 1; squad <= LargestSquad; ++squad) AddFormation(formations, squad);
    return formations;
}
