#pragma once
// What the kit's main needs of the kit itself.
namespace UiTestKit::detail
{
// Starts watching for modal windows, menus and dialogs (the answerer).
void Answerer_Install();
} // namespace UiTestKit::detail
