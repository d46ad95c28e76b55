// The state the game keeps at module level rather than in the engine: the everyday random generator,
// the language, the current world, the water's light, the taken seabed critters and the drawing
// counters and view zoom. Tests start from it the way a fresh process does.
#pragma once

// Puts all of it back to how the process starts. Leaves the window, the renderer, the screen size and
// the loaded fonts alone: they belong to whoever opened them.
void ResetModuleState();
