/*
 * Clones one view per cell and registers its outline, fill and Cell under the same x and y with
 * the panel and the manager. The hub must be set before this runs, and a size above 10 makes the
 * matrices throw.
 */
#include "grid/grid_creator.h"

#include "core/instances.h"
#include "grid/cell.h"
#include "grid/grid_manager.h"
#include "grid/grid_panel_ui.h"
#include "platform/ui/image.h"

void GridCreator::OnCreate() {
    const Instances& hub = *Instances::Instance;
    for (int y = 0; y < _sizeY; ++y) {
        for (int x = 0; x < _sizeX; ++x) {
            const SceneObject& view = _gridObject.Clone(&Object());
            hub._GridPanelUI->SetDashImageOfGrid(x, y, view.Get<Image>());
            hub._GridPanelUI->SetImageOfGrid(x, y, view.Child(1).Get<Image>());
            Cell& cell = view.Get<Cell>();
            cell.SetIndedx(x, y);
            hub._GridManager->SetCell(x, y, cell);
        }
    }
}
