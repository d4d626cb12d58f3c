// The screenshot tool behind scripts/ui-shots: a contact sheet of the pictures below a folder, and
// the list of pictures that differ from those of an earlier run.
//
//     UiShotSheet sheet <folder> <sheet.png> [tile width] [tile height]
//     UiShotSheet diff <earlier folder> <current folder>
//
// When a picture differs: UiShotCompare.h. --help gives the usage; a line it does not take the usage
// on standard error and exit 2.
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"
#include "UiShotCompare.h"

namespace
{
const QString ShotSheetName = QStringLiteral("contact-sheet.png");

void ShotPrint(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Every picture below the folder, relative paths in order; contact sheets are not pictures.
QStringList ShotPictures_List(const QString& given)
{
    const QString folder = QDir(given).absolutePath();
    QStringList pictures;
    for (QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
    {
        const QString relative = QDir(folder).relativeFilePath(it.next());
        if (QFileInfo(relative).fileName() != ShotSheetName)
            pictures << relative;
    }
    pictures.sort();
    return pictures;
}

int ShotDiff_Run(const QString& earlierFolder, const QString& currentFolder)
{
    const QStringList earlier = ShotPictures_List(earlierFolder);
    const QStringList current = ShotPictures_List(currentFolder);
    int changes = 0;
    for (const QString& picture : current)
    {
        if (!earlier.contains(picture))
        {
            ShotPrint(QStringLiteral("new: %1").arg(picture));
            ++changes;
            continue;
        }
        const QImage before(QDir(earlierFolder).filePath(picture));
        const QImage now(QDir(currentFolder).filePath(picture));
        const double share = uishots::Pixels_Differing(before, now);
        if (share < 0)
        {
            ShotPrint(QStringLiteral("differs: %1 (size %2x%3, was %4x%5)")
                          .arg(picture)
                          .arg(now.width())
                          .arg(now.height())
                          .arg(before.width())
                          .arg(before.height()));
            ++changes;
        }
        else if (share > uishots::PixelShare)
        {
            ShotPrint(QStringLiteral("differs: %1 (%2 % of the pixels)").arg(picture).arg(share * 100.0, 0, 'f', 2));
            ++changes;
        }
    }
    for (const QString& picture : earlier)
        if (!current.contains(picture))
        {
            ShotPrint(QStringLiteral("gone: %1").arg(picture));
            ++changes;
        }
    ShotPrint(QStringLiteral("%1 of %2 pictures differ from the earlier run").arg(changes).arg(current.size()));
    return 0;
}

int ShotSheet_Run(const QString& folder, const QString& sheetPath, QSize tile)
{
    const QStringList pictures = ShotPictures_List(folder);
    if (pictures.isEmpty())
    {
        ShotPrint(QStringLiteral("no pictures below %1").arg(folder));
        return 1;
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const int gap = 8, caption = 2 * metrics.height() + 4;
    const int columns = std::max(1, std::min<int>(pictures.size(), 1800 / (tile.width() + gap)));
    const int rows = (pictures.size() + columns - 1) / columns;
    QImage sheet(gap + columns * (tile.width() + gap), gap + rows * (tile.height() + caption + gap), QImage::Format_ARGB32);
    sheet.fill(QColor(96, 96, 104));
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < pictures.size(); ++i)
    {
        const QImage picture(QDir(folder).filePath(pictures[i]));
        const QRect cell(gap + (i % columns) * (tile.width() + gap), gap + (i / columns) * (tile.height() + caption + gap), tile.width(),
                         tile.height());
        // A light chequer shows what is transparent.
        for (int y = 0; y < cell.height(); y += 8)
            for (int x = 0; x < cell.width(); x += 8)
                painter.fillRect(QRect(cell.left() + x, cell.top() + y, 8, 8).intersected(cell),
                                 ((x + y) / 8) % 2 ? QColor(236, 236, 236) : QColor(212, 212, 212));
        if (!picture.isNull())
        {
            // Large pictures shrink to the tile, small ones grow by whole factors up to 4, so pixels stay sharp.
            QSize shown = picture.size();
            if (shown.width() > cell.width() || shown.height() > cell.height())
                shown.scale(cell.size(), Qt::KeepAspectRatio);
            else
            {
                const int factor = std::clamp(std::min(cell.width() / shown.width(), cell.height() / shown.height()), 1, 4);
                shown *= factor;
            }
            const QRect target(cell.left() + (cell.width() - shown.width()) / 2, cell.top() + (cell.height() - shown.height()) / 2,
                               shown.width(), shown.height());
            painter.drawImage(target, picture);
        }
        painter.setPen(Qt::white);
        const QRect text(cell.left(), cell.bottom() + 2, cell.width(), caption);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop,
                         metrics.elidedText(pictures[i], Qt::ElideMiddle, cell.width()) + QLatin1Char('\n') +
                             QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height()));
    }
    painter.end();
    if (!QDir().mkpath(QFileInfo(sheetPath).absolutePath()) || !sheet.save(sheetPath, "PNG"))
    {
        ShotPrint(QStringLiteral("cannot write %1").arg(sheetPath));
        return 1;
    }
    ShotPrint(QStringLiteral("%1: %2 pictures").arg(sheetPath).arg(pictures.size()));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // Read before Qt starts: a line it does not take draws nothing.
    commandline::CCommandLine line({
        .program = "UiShotSheet",
        .forms = {"sheet <folder> <sheet.png> [tile width] [tile height]", "diff <earlier folder> <current folder>"},
        .fewest = 3,
        .most = 5,
        .about = "A contact sheet of the pictures below a folder, or the pictures that differ from an earlier run's.",
    });
    if (!line.Read(argc, argv))
        return line.Status();
    QStringList arguments;
    for (const std::string& argument : line.Arguments())
        arguments.append(QString::fromLocal8Bit(argument.c_str()));
    const bool sheet = arguments[0] == QLatin1String("sheet") && (arguments.size() == 3 || arguments.size() == 5);
    const bool diff = arguments[0] == QLatin1String("diff") && arguments.size() == 3;
    if (!sheet && !diff)
        return line.Refuse("sheet takes a folder, a sheet and a tile's width and height or none; diff two folders");
    const QSize tile = arguments.size() == 5 ? QSize(arguments[3].toInt(), arguments[4].toInt()) : QSize(360, 270);
    if (sheet && (tile.width() < 16 || tile.height() < 16))
        return line.Refuse("a tile is at least 16 x 16");
    // Without a screen (the minimal platform with fonts frees what it made, unlike offscreen).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    // Qt wants a private runtime folder; one of our own for the run keeps it quiet.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication application(argc, argv);
    return sheet ? ShotSheet_Run(arguments[1], arguments[2], tile) : ShotDiff_Run(arguments[1], arguments[2]);
}
