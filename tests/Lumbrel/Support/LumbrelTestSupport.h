#pragma once
// What the Qt front end's page tests share: a widget painted offscreen as the kit's picture, its shot
// for review, and the widgets of a page found by object name or text.
#include <QString>
#include <QWidget>

#include <string>

#include "UiShot.h"
#include "UiTestKit.h"

namespace LumbrelTest
{
// The widget as it paints now (ARGB, the widget's own rectangle).
UiTestKit::RenderedImage Render(QWidget* widget);
// Writes <build>/ui-shots/<binary>/<page>[_<state>].png and returns its path (empty and a test
// failure when it cannot be written); the widget is laid out and painted first.
std::string Shot(QWidget* widget, const std::string& page, const std::string& state = "");
// The first child of that type whose text (a button's, a label's) is text; null when there is none.
template <typename T>
T* ChildByText(QWidget* parent, const QString& text)
{
    for (T* child : parent->findChildren<T*>())
    {
        if (child->text() == text)
            return child;
    }
    return nullptr;
}
} // namespace LumbrelTest
