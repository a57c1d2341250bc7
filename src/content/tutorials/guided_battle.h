#pragma once

struct GridParts;
struct Stage;

/// The stages of the first battle's tutorial, with their captions.
void BuildGuidedBattle(Stage& stage, const GridParts& grid);
