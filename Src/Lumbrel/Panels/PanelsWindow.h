#pragma once
// The one button of a placeholder widget, captioned with its short name, filling the widget's grid.
class QGridLayout;
class QWidget;

namespace PanelsWindow
{
// The grid it made (owned by the widget).
QGridLayout* Placeholder_Button(QWidget* owner, const char* name);
} // namespace PanelsWindow
