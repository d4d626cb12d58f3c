#pragma once
// What pages find around them in tests: the skin of a UI style beside the test program, the font
// family the font set-up takes (DejaVu Sans), and the screen behind the platform helpers (a desktop
// of 1920 x 1080, a fixed list of font families, file dialogs that are the layer's own, which the
// modal answerer answers from the test's script). pageEnvironment_install() sets all of it up; the
// kit's main calls it before the first test.
namespace UiTestKit
{
constexpr int DesktopWidth = 1920;
constexpr int DesktopHeight = 1080;

void pageEnvironment_install();
// Pages built from now on take their images from SkinRes/UIStyle_<style> beside the program and
// the custom controls' colours of that style.
void skinStyle_use(int style);
} // namespace UiTestKit
