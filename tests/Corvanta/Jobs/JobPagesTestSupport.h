#pragma once
// Jobs for the job pages' tests: idle PrintElement_Jobs over small raster files in the test's own
// folder, and preview pictures with corner markers written beside them.
#include <cstdint>
#include <memory>
#include <string>

class PrintElement_Job;

namespace jobpagestest
{
// Colours of the preview pictures: the body, the top-left and the bottom-right markers (each a tenth of
// the picture's width and height).
constexpr uint32_t PreviewBody = 0xFF3050A0;
constexpr uint32_t MarkTopLeft = 0xFFE02020;
constexpr uint32_t MarkBottomRight = 0xFF20C040;

// A job over a raster file of widthPx x heightPx at 360 x 300 dpi (1440 x 600: 101.6 x 50.8 mm); null
// (and a test failure) when the job is refused.
std::shared_ptr<PrintElement_Job> Job_Make(const std::string& name, int widthPx = 1440, int heightPx = 600);
// The job's preview picture ("<RIP file>.png"), width x height px with the markers.
void Preview_Write(const PrintElement_Job& job, int width, int height, uint32_t body = PreviewBody);
// Bytes that are no picture, under the preview's name.
void Preview_WriteBroken(const PrintElement_Job& job);

// Whether two colours are within tol per channel (scaled pictures blend at edges).
bool Near(uint32_t a, uint32_t b, int tol = 24);
} // namespace jobpagestest
