#pragma once

#include "platform/base/geometry.h"

#include <functional>
#include <memory>
#include <string>

class SceneObject;

/// A recipe for an object tree: a builder that dresses a bare root. Copies share the recipe.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return _recipe != nullptr; }

    /// Builds a new tree as the last child of `parent`, or at the top level, and runs its creation hooks.
    SceneObject& Clone(SceneObject* parent = nullptr) const;
    /// The same, at a world position that the creation hooks already see.
    SceneObject& CloneAt(Vec2 position, SceneObject* parent = nullptr) const;

    /// One copy outside any scene, on which no hook runs, for reading what the designer set.
    const SceneObject& Inert() const;

private:
    struct Recipe;

    Recipe& GetRecipe() const;

    std::shared_ptr<Recipe> _recipe;
};
