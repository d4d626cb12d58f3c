#pragma once
// The screen the pages see in tests, through the platform helpers' UI services: a desktop of
// 1920 x 1080, a fixed list of font families, and file dialogs that are the layer's own, which the
// modal answerer answers from the test's script. The kit's main installs it before the first test.
namespace UiTestKit
{
constexpr int DesktopWidth = 1920;
constexpr int DesktopHeight = 1080;

// Installs the scripted screen (again, if a test installed another).
void screenServices_install();
} // namespace UiTestKit
