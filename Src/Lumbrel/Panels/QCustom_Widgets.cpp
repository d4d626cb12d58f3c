#include "QCustom_Widgets.h"

#include <QGridLayout>
#include <QPushButton>

namespace
{
// The one button of a placeholder, captioned with its short name, filling the widget's grid.
QGridLayout* QCustom_Widgets_Button(QWidget* owner, const char* name)
{
    auto* grid = new QGridLayout(owner);
    auto* button = new QPushButton(QString::fromLatin1(name), owner);
    button->setObjectName(QStringLiteral("QCustom_") + QString::fromLatin1(name));
    grid->addWidget(button, 0, 0);
    return grid;
}
} // namespace

QCustom_Container_File::QCustom_Container_File(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}
QCustom_Container_File::~QCustom_Container_File() = default;

QCustom_FolderBrowser::QCustom_FolderBrowser(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    QCustom_Widgets_Button(this, "FolderBrowser");
}
QCustom_FolderBrowser::~QCustom_FolderBrowser() = default;

QCustom_NavigateBar::QCustom_NavigateBar(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    QCustom_Widgets_Button(this, "NavigateBar");
}
QCustom_NavigateBar::~QCustom_NavigateBar() = default;

QCustom_RipFileInfo::QCustom_RipFileInfo(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    QCustom_Widgets_Button(this, "RipFileInfo");
}
QCustom_RipFileInfo::~QCustom_RipFileInfo() = default;

QCustom_RipFileListView::QCustom_RipFileListView(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    QCustom_Widgets_Button(this, "RipFileListView");
}
QCustom_RipFileListView::~QCustom_RipFileListView() = default;

QCustom_StatusLamp::QCustom_StatusLamp(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    QCustom_Widgets_Button(this, "StatusLamp");
}
QCustom_StatusLamp::~QCustom_StatusLamp() = default;

QCustom_ToolBar::QCustom_ToolBar(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    QGridLayout* grid = QCustom_Widgets_Button(this, "ToolBar");
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
}
QCustom_ToolBar::~QCustom_ToolBar() = default;
