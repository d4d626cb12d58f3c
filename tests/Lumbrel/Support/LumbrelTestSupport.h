#pragma once
// What the Qt front end's page tests share: a widget painted offscreen as the kit's picture, its shot
// for review, the widgets of a page found by object name or text, and the kit's tree goldens
// (EXPECT_UI_QT_TREE_GOLDEN, UiQtTree.h).
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

#include "UiQtTree.h"
#include "UiShot.h"
#include "UiTestKit.h"

class QFileDialog;

namespace LumbrelTest
{
// The open file dialog's listing as the operator sees it: the names of the files its current name
// filter lets through in the folder it shows (folders left out), once that folder has been read;
// empty when nothing was read within 10 s.
QStringList FileDialog_Listing(QFileDialog* dialog);
// Chooses a listed file as the operator does: a click on its row, then one on the dialog's Open
// button; false (with the reason in why) when it is not listed or the button cannot be pressed.
bool FileDialog_ChooseListed(QFileDialog* dialog, const QString& name, std::string& why);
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
// A maker for EXPECT_UI_QT_TREE_GOLDEN: each call builds a T from the arguments into holder (the
// page before it goes) and shows it; the last one stays in holder for the test.
template <typename T, typename... Args>
UiTestKit::QtPageMaker Maker(std::unique_ptr<T>& holder, Args... args)
{
    return [&holder, args...] {
        holder.reset();
        holder = std::make_unique<T>(args...);
        holder->show();
        return holder.get();
    };
}
} // namespace LumbrelTest
