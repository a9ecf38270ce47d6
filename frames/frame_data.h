#pragma once
// The drawing-parameter ini section that holds the frame data: key LX of section TUKUANG
// chooses it ("1" TUKUANG_DATA_PMT, "2" TUKUANG_DATA_ZZT, "3" TUKUANG_DATA, else
// TUKUANG_DATA_DGX).
const char* frameDataSection();
