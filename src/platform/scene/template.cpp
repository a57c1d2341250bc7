/*
 * Runs a stored builder function on a fresh root to make object trees. Clone and CloneAt build in
 * the current scene by way of Build, while Inert runs the same builder once on a detached object
 * and keeps it. That copy lives in the shared recipe, so copies of a template share it too.
 */
#include "platform/scene/template.h"

#include "platform/scene/scene.h"

struct Template::Recipe {
    std::string name;
    Builder builder;
    std::unique_ptr<SceneObject> inert{};

    SceneObject& Build(SceneObject* parent, std::optional<Vec2> position) const {
        Scene& scene = Scene::Current();
        SceneObject& root = scene.NewObject(name, parent);
        try {
            scene.Wire([&] {
                builder(root);
                // Comes after the builder, so that it overrides a position the builder set.
                if (position) root.SetPosition(*position);
            });
        } catch (...) {
            // A builder that throws must not leave its half-built root in the scene.
            root.DestroyNow();
            throw;
        }
        return root;
    }
};

Template::Template(std::string name, Builder builder)
    : _recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder)})) {}

Template::Recipe& Template::GetRecipe() const {
    if (!_recipe) throw std::logic_error("used a template that is not set");
    return *_recipe;
}

SceneObject& Template::Clone(SceneObject* parent) const { return GetRecipe().Build(parent, std::nullopt); }

SceneObject& Template::CloneAt(Vec2 position, SceneObject* parent) const {
    return GetRecipe().Build(parent, position);
}

const SceneObject& Template::Inert() const {
    Recipe& recipe = GetRecipe();
    if (!recipe.inert) {
        // Kept only once the builder has returned: if it throws, nothing is cached and the next
        // call tries again.
        std::unique_ptr<SceneObject> copy{new SceneObject(nullptr, recipe.name)};
        recipe.builder(*copy);
        recipe.inert = std::move(copy);
    }
    return *recipe.inert;
}
