#pragma once
// When a screenshot counts as changed from an earlier run: its size changed, or more than 0.5 % of
// its pixels have a channel (red, green, blue or alpha) off by more than 16. Anti-aliased text
// edges that move a little do not count; a moved, resized or recoloured control does.
class QImage;

namespace uishots
{
constexpr int ChannelTolerance = 16;
constexpr double PixelShare = 0.005;

// Share of the pixels (0 to 1) with a channel off by more than the tolerance; -1 when the sizes
// differ.
double Pixels_Differing(const QImage& earlier, const QImage& current);
// Size changed or the share above PixelShare.
bool Shot_Differs(const QImage& earlier, const QImage& current);
} // namespace uishots
