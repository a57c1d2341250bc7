#pragma once

#include "core/records/enums.h"

#include <string>

class Image;
class SceneObject;
class Text;

/// What the cat screens say about a cat.
namespace CatFacts {

/// One of something for each statistic.
template <class T> struct PerStat {
    T damage{};
    T speed{};
    T range{};
    T coins{};
    T shield{};
    T heal{};
};

/// A line is empty where the cat's role has no such statistic.
using Lines = PerStat<std::string>;

/// The statistics of a hero at merge level 1, with what the upgrade from `cardLevel` adds.
Lines ForCardLevel(const SceneObject& hero, int cardLevel);
Lines ForMergeLevel(const SceneObject& hero, int mergeLevel);

/// Writes each line into its text, and hides the texts that have none.
void ShowLines(const Lines& lines, const PerStat<Text*>& texts);

std::string LevelText(int level);

/// The card level, and how many of the cards for the next one the player holds.
void ShowCards(ItemType type, Text& level, Text& amount, Image& bar);

}  // namespace CatFacts
