// The few services the game needs from the operating system.
#pragma once

#include <string>

// Folder holding the running executable, or empty if it cannot be determined.
std::string ExecutableDir();

// Absolute form of a path relative to the current working directory; empty on failure.
std::string AbsolutePath(const std::string& path);

// True only when the process runs inside the Windows compatibility layer.
bool RunningUnderWine();
