#pragma once

/// The five kinds of weather, one for each chapter.
void BuildWeather();
