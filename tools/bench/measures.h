#pragma once

#include <filesystem>
#include <string>

class Report;
class VirtualDisplay;

// The game's own executable on its menu, beside the empty window. Returns the empty window's peak memory, in MiB.
double MeasureMenu(Report& report, const VirtualDisplay& display);

// Each game in a window, untouched and played, beside the empty window.
void MeasureGamesInWindows(Report& report);
// What a watched program runs: the game in a window in one scene, from when `ready` is written until it is ended.
void ShowSceneInWindow(const std::string& scene, bool play, const std::filesystem::path& ready);

// The robots play all fifteen games in a window. The memory is this process's, so it must have done nothing else.
void MeasureDrawnChain(Report& report, double emptyMebibytes);
// The same without drawing.
void MeasureUndrawnChain(Report& report);

// An undrawn frame of a scene that is busier than any of the game's.
void MeasureBusyFrame(Report& report);

void MeasureSoundMemory(Report& report);
