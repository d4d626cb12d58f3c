#include "LumbrelTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTest>
#include <QImage>
#include <QLayout>

#include <cstring>

namespace LumbrelTest
{
UiTestKit::RenderedImage Render(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    UiTestKit::RenderedImage out;
    out.width = image.width();
    out.height = image.height();
    out.argb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.argb[static_cast<size_t>(y) * static_cast<size_t>(out.width)], image.constScanLine(y),
                    static_cast<size_t>(out.width) * 4);
    return out;
}

std::string Shot(QWidget* widget, const std::string& page, const std::string& state)
{
    if (widget->layout() != nullptr)
        widget->layout()->activate();
    QApplication::processEvents();
    return UiTestKit::shot(Render(widget), page, state);
}
namespace
{
// The dialog's shown file view (list or detail) and its model, as the view reads it.
QAbstractItemView* LumbrelTest_FileView(QFileDialog* dialog)
{
    for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>())
        if (view->isVisible() && qobject_cast<QFileSystemModel*>(view->model()) != nullptr && view->rootIndex().isValid())
            return view;
    return nullptr;
}

// Waits until the view's folder has been read: rows came and the model reported the folder loaded
// (it may have done so before this wait began, when rows are there already).
void LumbrelTest_FolderRead(QAbstractItemView* view)
{
    auto* model = qobject_cast<QFileSystemModel*>(view->model());
    bool loaded = false;
    const QMetaObject::Connection watch = QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [&](const QString& path) {
        loaded = loaded || path == model->rootPath();
    });
    // Neither may come (an empty folder, a load reported before the connection): the listing then is
    // what the model holds.
    if (QTest::qWaitFor([&] { return loaded || model->rowCount(view->rootIndex()) > 0; }, 10000) && !loaded)
        static_cast<void>(QTest::qWaitFor([&] { return loaded; }, 1000));
    QObject::disconnect(watch);
}
} // namespace

QStringList FileDialog_Listing(QFileDialog* dialog)
{
    QStringList names;
    QAbstractItemView* view = dialog != nullptr ? LumbrelTest_FileView(dialog) : nullptr;
    if (view == nullptr)
        return names;
    LumbrelTest_FolderRead(view);
    auto* model = qobject_cast<QFileSystemModel*>(view->model());
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row)
    {
        const QModelIndex index = model->index(row, 0, root);
        // A file the filter only greys out is not offered either.
        if (!model->isDir(index) && (model->flags(index) & Qt::ItemIsEnabled) != 0)
            names << model->fileName(index);
    }
    names.sort();
    return names;
}

bool FileDialog_ChooseListed(QFileDialog* dialog, const QString& name, std::string& why)
{
    if (!FileDialog_Listing(dialog).contains(name))
    {
        why = name.toStdString() + " is not listed";
        return false;
    }
    QAbstractItemView* view = LumbrelTest_FileView(dialog);
    auto* model = qobject_cast<QFileSystemModel*>(view->model());
    QModelIndex index;
    for (int row = 0; row < model->rowCount(view->rootIndex()) && !index.isValid(); ++row)
        if (model->fileName(model->index(row, 0, view->rootIndex())) == name)
            index = model->index(row, 0, view->rootIndex());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QPushButton* open = buttons != nullptr ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (open == nullptr || !open->isEnabled())
    {
        why = "the dialog's Open button cannot be pressed after a click on " + name.toStdString();
        return false;
    }
    QTest::mouseClick(open, Qt::LeftButton);
    return true;
}
} // namespace LumbrelTest
