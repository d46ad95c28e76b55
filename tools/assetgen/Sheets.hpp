// Sprite-sheet writing shared by all creature and boat painters.
#pragma once

#include "Assets.hpp"
#include "Canvas.hpp"

#include <functional>
#include <string>

// Paints one cell (column, row) in cell pixels onto a begun canvas.
using CellPainter = std::function<void(int col, int row)>;

// Paints every cell of the sheet's grid through its own supersampled canvas and writes the
// sheet as PNG under its name in dataDir.
bool WriteSheet(const std::string& dataDir, SheetId sheet, const CellPainter& painter);

namespace Fish {
bool WriteAll(const std::string& dataDir);
}
namespace Sharks {
bool WriteAll(const std::string& dataDir);
}
namespace Birds {
bool WriteAll(const std::string& dataDir);
}
namespace Deep {
bool WriteAll(const std::string& dataDir);
}
namespace Boats {
bool WriteAll(const std::string& dataDir);
}
namespace Splash {
bool Write(const std::string& dataDir);
}
namespace Icon {
// Needs the boat and fish sheets; the theme icons go to icons/hicolor beside dataDir.
bool Write(const std::string& dataDir);
} // namespace Icon
namespace ContactSheet {
bool Write(const std::string& dataDir);
}
