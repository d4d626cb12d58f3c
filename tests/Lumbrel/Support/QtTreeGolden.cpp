#include "QtTreeGolden.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMetaEnum>
#include <QSpacerItem>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
std::string QtTreeGolden_Policy(QSizePolicy::Policy policy)
{
    const QMetaEnum names = QMetaEnum::fromType<QSizePolicy::Policy>();
    const char* name = names.valueToKey(policy);
    return name != nullptr ? name : std::to_string(static_cast<int>(policy));
}

std::string QtTreeGolden_Text(const QString& text)
{
    return " \"" + text.toStdString() + "\"";
}

void QtTreeGolden_Widget(std::ostringstream& out, QWidget* widget, int depth);

void QtTreeGolden_Layout(std::ostringstream& out, QLayout* layout, int depth)
{
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    const QMargins m = layout->contentsMargins();
    out << indent << layout->metaObject()->className() << " margins=" << m.left() << ',' << m.top() << ',' << m.right()
        << ',' << m.bottom() << " spacing=" << layout->spacing() << '\n';
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
    {
        QLayoutItem* item = layout->itemAt(i);
        int itemDepth = depth + 1;
        if (grid != nullptr)
        {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            out << std::string(static_cast<size_t>(itemDepth) * 2, ' ') << "cell(" << row << ',' << column << ")\n";
            ++itemDepth;
        }
        if (QWidget* child = item->widget())
            QtTreeGolden_Widget(out, child, itemDepth);
        else if (QLayout* inner = item->layout())
            QtTreeGolden_Layout(out, inner, itemDepth);
        else if (QSpacerItem* spacer = item->spacerItem())
            out << std::string(static_cast<size_t>(itemDepth) * 2, ' ')
                << "spacer h=" << QtTreeGolden_Policy(spacer->sizePolicy().horizontalPolicy())
                << " v=" << QtTreeGolden_Policy(spacer->sizePolicy().verticalPolicy()) << '\n';
    }
}

void QtTreeGolden_Widget(std::ostringstream& out, QWidget* widget, int depth)
{
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << widget->metaObject()->className();
    if (!widget->objectName().isEmpty())
        out << " #" << widget->objectName().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->text().isEmpty())
        out << QtTreeGolden_Text(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && !button->text().isEmpty())
        out << QtTreeGolden_Text(button->text());
    if (widget->isHidden())
        out << " hidden";
    out << '\n';
    if (QLayout* layout = widget->layout())
        QtTreeGolden_Layout(out, layout, depth + 1);
}

void QtTreeGolden_Menu(std::ostringstream& out, QMenu* menu, int depth)
{
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    for (QAction* action : menu->actions())
    {
        if (action->isSeparator())
        {
            out << indent << "-\n";
            continue;
        }
        if (QMenu* sub = action->menu())
        {
            out << indent << "menu #" << sub->objectName().toStdString() << QtTreeGolden_Text(sub->title()) << '\n';
            QtTreeGolden_Menu(out, sub, depth + 1);
            continue;
        }
        out << indent << '#' << action->objectName().toStdString() << QtTreeGolden_Text(action->text());
        if (!action->isEnabled())
            out << " disabled";
        if (action->isCheckable())
            out << " checkable";
        if (!action->isVisible())
            out << " hidden";
        out << '\n';
    }
}
} // namespace

namespace LumbrelTest
{
std::string treeDump(QWidget* widget)
{
    std::ostringstream out;
    if (widget != nullptr)
        QtTreeGolden_Widget(out, widget, 0);
    return out.str();
}

std::string menuDump(QMenu* menu)
{
    std::ostringstream out;
    if (menu == nullptr)
        return out.str();
    out << "QMenu #" << menu->objectName().toStdString() << QtTreeGolden_Text(menu->title()) << '\n';
    QtTreeGolden_Menu(out, menu, 1);
    return out.str();
}

void expectTreeGolden(const std::string& name, const std::string& dump)
{
    const std::filesystem::path file = std::filesystem::path(PRINTER_FIXTURES) / "ui-trees" / (name + ".txt");
    if (std::getenv("UI_GOLDEN_UPDATE") != nullptr)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << dump;
    }
    std::ostringstream stored;
    if (std::filesystem::exists(file))
        stored << std::ifstream(file, std::ios::binary).rdbuf();
    else
        ADD_FAILURE() << "no golden " << file << ": write it with UI_GOLDEN_UPDATE=1 for review";
    EXPECT_EQ(dump, stored.str()) << "golden " << file << ": rewrite with UI_GOLDEN_UPDATE=1 for review";
}
} // namespace LumbrelTest
