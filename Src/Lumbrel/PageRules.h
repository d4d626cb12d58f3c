#pragma once
// Two rules every page of the Qt front end keeps.
//
// A page opened as a window of its own: the dialog window flag, application-modal unless it is one of
// the few modeless ones, deleted on close, shown at the given size (else its own), then moved so that
// its centre lies on the centre of the widget it is opened over (that widget's geometry without its
// window frame, as Qt's geometry() gives it; integer halves, each truncated). The opener keeps no
// pointer to it.
//
// Hidden functions: with Shift, Control and Alt held, the reveal key shows a page's hidden widgets and
// any other key gives the page the keyboard focus. The reveal key is one letter, the same on every page.
#include <functional>

#include <QSize>
#include <qnamespace.h>

class QKeyEvent;
class QWidget;

namespace PageRules
{
enum class EModality
{
    Modal,
    Modeless
};

void Window_Open(QWidget* page, const QWidget* over, EModality modality = EModality::Modal, const QSize& size = QSize());
// Only the move of Window_Open: a window that changes its size keeps its centre so.
void Window_Centre(QWidget* window, const QWidget* over);

constexpr Qt::Key RevealKey = Qt::Key_H;

enum class EChord
{
    None,   // Shift, Control and Alt are not all held
    Reveal, // all held, with the reveal key
    Other   // all held, with another key
};
// revealKey: the reveal key unless the page has a letter of its own.
EChord Chord_Of(const QKeyEvent* event, int revealKey = RevealKey);
// The rule as most pages keep it: reveal on the reveal key, the page takes the focus on any other.
void Chord_Handle(const QKeyEvent* event, QWidget* page, const std::function<void()>& reveal, int revealKey = RevealKey);
} // namespace PageRules
