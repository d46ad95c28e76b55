#include "Sheets.hpp"

#include "Log.hpp"

bool WriteSheet(const std::string& dataDir, const SheetSpec& spec, const CellPainter& painter) {
    Image sheet;
    sheet.create(spec.mCellW * spec.mCols, spec.mCellH * spec.mRows);
    Canvas canvas(spec.mCellW, spec.mCellH);
    if (!canvas.ok()) {
        return false;
    }
    canvas.begin();
    for (int row = 0; row < spec.mRows; ++row) {
        for (int col = 0; col < spec.mCols; ++col) {
            canvas.clear();
            painter(col, row);
            canvas.reduceInto(sheet, col * spec.mCellW, row * spec.mCellH);
        }
    }
    canvas.end();
    return SavePng(sheet, dataDir + "/" + spec.mFile);
}
