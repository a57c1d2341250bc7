#pragma once

struct Stage;

/// A ring and a few stars under every press.
void BuildClickMarks(Stage& stage);
