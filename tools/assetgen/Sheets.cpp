/*
 * Composes a sprite sheet cell by cell. One cell-sized canvas is reused: it is cleared before each
 * painter call, then reduced into the cell's place in the full image, which is finally saved as
 * PNG.
 */
#include "Sheets.hpp"

#include "FileOut.hpp"
#include "Log.hpp"

bool WriteSheet(const std::string& dataDir, SheetId id, const CellPainter& painter) {
    const SheetAsset& layout = GetSheetAsset(id);
    Image sheet;
    sheet.create(layout.mCellW * layout.mCols, layout.mCellH * layout.mRows);
    Canvas canvas(layout.mCellW, layout.mCellH);
    // If the canvas fails, no cell is painted and nothing is saved.
    if (!canvas.ok()) {
        return false;
    }
    canvas.begin();
    for (int row = 0; row < layout.mRows; ++row) {
        for (int col = 0; col < layout.mCols; ++col) {
            canvas.clear();
            painter(col, row);
            canvas.reduceInto(sheet, col * layout.mCellW, row * layout.mCellH);
        }
    }
    canvas.end();
    return SavePng(sheet, AssetOutPath(dataDir, layout.mPath));
}
