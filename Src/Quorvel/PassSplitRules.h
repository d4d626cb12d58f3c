#pragma once
// Checks and pass masks shared by the two threads of the colour pass split.
#include <cstdint>
#include <vector>

class CMaskData_Base;

namespace PassSplitRules
{
// Bands each pool holds beyond one window: none, the layout pool holds the whole bands of one window
// (the Y-pass thread holds a window while the layout waits for the oldest band back) and the Y-pass
// pool the N bands of one window.
constexpr int kLayoutPoolExtraBands = 0;
constexpr int kYPassPoolExtraWindows = 0;

// False (reason logged) unless every row the split writes stays inside its buffers and nothing it
// divides by is 0: N, BandHeight, WindowHeight and SplitRes_Y at least 1, BandHeight a multiple of N,
// PassOffset_Base >= 0 with PassOffset_X (at least max(M, 0) entries) and PassOffset_Y (N entries)
// inside 0 ... PassOffset_Base and no X pass offset plus Y pass offset above it, MaskBytesPerLine a
// positive multiple of 4. The X pass count itself is the layout's to judge.
bool Mask_Check(const CMaskData_Base* mask);
// False (logged) unless the table holds xResPass lists, each a permutation of 0 ... yResPass - 1.
bool MiniStepTable_Check(const std::vector<std::vector<int>>& table, int xResPass, int yResPass);
// The mask pattern of X pass k of m (m = 1 ... 4, bitsPerPixel 1 or 2): line byte b takes pattern
// byte b mod the pattern's length. Pixel p of a line belongs to pass p mod m. Empty for other values.
std::vector<uint8_t> PassPattern_Get(int m, int bitsPerPixel, int k);
} // namespace PassSplitRules
