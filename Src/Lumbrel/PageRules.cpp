/*
 * Turns a widget into a self-deleting dialog centred over another one, and sorts key presses made
 * with Shift, Control and Alt held into reveal or focus; no state is kept between calls.
 */
#include "PageRules.h"

#include <QKeyEvent>
#include <QRect>
#include <QWidget>

namespace PageRules
{
void Window_Open(QWidget* page, const QWidget* over, EModality modality, const QSize& size)
{
    if (page == nullptr)
        return;
    page->setWindowFlag(Qt::Dialog, true);
    if (modality == EModality::Modal)
        page->setWindowModality(Qt::ApplicationModal);
    page->setAttribute(Qt::WA_DeleteOnClose, true);
    if (size.isValid())
        page->resize(size);
    page->show();
    // This comes after show(), because a page without a given size gets its final width and height
    // only then.
    Window_Centre(page, over);
}

void Window_Centre(QWidget* window, const QWidget* over)
{
    if (window == nullptr || over == nullptr)
        return;
    const QRect area = over->geometry();
    window->move(area.x() + area.width() / 2 - window->width() / 2, area.y() + area.height() / 2 - window->height() / 2);
}

EChord Chord_Of(const QKeyEvent* event, int revealKey)
{
    const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // The mask drops other modifiers, so a keypad key with the three held still counts.
    if ((event->modifiers() & chord) != chord)
        return EChord::None;
    return event->key() == revealKey ? EChord::Reveal : EChord::Other;
}

void Chord_Handle(const QKeyEvent* event, QWidget* page, const std::function<void()>& reveal, int revealKey)
{
    switch (Chord_Of(event, revealKey))
    {
    case EChord::Reveal:
        if (reveal)
            reveal();
        break;
    case EChord::Other:
        page->setFocus();
        break;
    case EChord::None:
        break;
    }
}
} // namespace PageRules
