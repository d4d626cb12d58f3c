#pragma once
// Steps every calibration page takes alike.
#include <cstdint>
#include <functional>

class QWidget;
enum class EPrintType : int32_t;

namespace CaliPage_Common
{
// What the page shows stored, then the page reloaded from what was stored; a failure of either is
// logged and returned.
bool StoreThenReload(const std::function<bool()>& store, const std::function<bool()>& reload);
// The pattern queued for printing; false (logged) when the queue refuses it.
bool Pattern_Print(EPrintType pattern);
// The content placed in a scroll area that fills the page; the content keeps its size hint centred
// when the page is larger.
void Scroll_Place(QWidget* page, QWidget* content);
} // namespace CaliPage_Common
