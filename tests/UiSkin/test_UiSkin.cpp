// The skin beside the executables: every image of the list in both UI styles at its size, nothing
// else, the other spellings of an image resolving to it, one shade per state, and the window file
// of each style with its root container and font table.
#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include <map>
#include <set>

namespace
{
struct SListedImage
{
    QString path;
    QSize size;
    QStringList aliases;
};

std::vector<SListedImage> SkinList_Load()
{
    std::vector<SListedImage> images;
    QFile file(QStringLiteral(PRINTER_SKIN_LIST));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd())
    {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(fields.size(), 2) << line.toStdString();
        if (fields.size() != 2)
            continue;
        if (fields[0] == QLatin1String("alias"))
        {
            EXPECT_FALSE(images.empty()) << "alias before any image";
            if (!images.empty())
                images.back().aliases << fields[1];
            continue;
        }
        const QStringList size = fields[1].split(QLatin1Char('x'));
        images.push_back({fields[0], QSize(size.value(0).toInt(), size.value(1).toInt()), {}});
    }
    return images;
}

QString SkinStyle_Folder(int style)
{
    // The skin lies beside the test program, as beside the main program.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(exe).absolutePath() + QStringLiteral("/SkinRes/UIStyle_%1").arg(style);
}

QString Spelling_Folded(const QString& path)
{
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).toLower();
}

QRgb SkinPixel_at(int style, const QString& path, int x, int y)
{
    return QImage(SkinStyle_Folder(style) + QLatin1Char('/') + path).pixel(x, y);
}
} // namespace

TEST(UiSkin, EveryListedImageIsInBothStylesAtItsSizeAndNothingElse)
{
    const std::vector<SListedImage> images = SkinList_Load();
    ASSERT_GT(images.size(), 180u);
    std::set<QString> listed;
    for (const SListedImage& image : images)
        listed.insert(image.path);
    for (int style : {1, 2})
    {
        const QString folder = SkinStyle_Folder(style);
        for (const SListedImage& image : images)
        {
            QImageReader reader(folder + QLatin1Char('/') + image.path);
            const QImage picture = reader.read();
            EXPECT_FALSE(picture.isNull()) << style << " " << image.path.toStdString() << ": " << reader.errorString().toStdString();
            EXPECT_EQ(picture.size(), image.size) << style << " " << image.path.toStdString();
        }
        size_t found = 0;
        for (QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        {
            const QString relative = it.next().mid(folder.size() + 1);
            EXPECT_EQ(listed.count(relative), 1u) << "not in the list: " << relative.toStdString();
            ++found;
        }
        EXPECT_EQ(found, images.size()) << style;
    }
}

TEST(UiSkin, EachImageIsListedOnceAndItsOtherSpellingsDifferOnlyInCaseAndSeparators)
{
    std::map<QString, QString> byFolded;
    for (const SListedImage& image : SkinList_Load())
    {
        EXPECT_FALSE(image.path.contains(QLatin1Char('\\'))) << image.path.toStdString();
        EXPECT_TRUE(byFolded.emplace(Spelling_Folded(image.path), image.path).second) << "twice: " << image.path.toStdString();
        for (const QString& alias : image.aliases)
        {
            EXPECT_NE(alias, image.path);
            EXPECT_EQ(Spelling_Folded(alias), Spelling_Folded(image.path)) << alias.toStdString();
        }
    }
    // Spellings the pages use side by side.
    for (const char* spelling : {"Common/PopDlg/Bk.png", "Common\\PopDlg\\bk.png", "Common\\transbk.png", "Common\\Option\\Bk_Normal.png", "HotParamBar\\bk.png"})
        EXPECT_EQ(byFolded.count(Spelling_Folded(QString::fromUtf8(spelling))), 1u) << spelling;
}

TEST(UiSkin, StatesOfAButtonAreShadedApartAndTheStylesDiffer)
{
    const QString states[] = {QStringLiteral("ToolBar/Print_Normal.png"), QStringLiteral("ToolBar/Print_Hot.png"),
                              QStringLiteral("ToolBar/Print_Disable.png"), QStringLiteral("CaptionBar/Close_Pushed.png"),
                              QStringLiteral("GuideBar/Print_Selected.png"), QStringLiteral("BottomStatus/Spit_On.png"),
                              QStringLiteral("BottomStatus/Spit_Off.png")};
    std::set<QRgb> fills;
    for (const QString& path : states)
        fills.insert(SkinPixel_at(1, path, 2, 2));
    EXPECT_EQ(fills.size(), std::size(states));
    EXPECT_NE(SkinPixel_at(1, QStringLiteral("ToolBar/Print_Normal.png"), 2, 2), SkinPixel_at(2, QStringLiteral("ToolBar/Print_Normal.png"), 2, 2));
    // The overlay behind pop-up panels is see-through.
    EXPECT_EQ(qAlpha(SkinPixel_at(1, QStringLiteral("Common/transbk.png"), 8, 8)), 128);
}

TEST(UiSkin, WindowFileOfEachStyleHoldsFontsDefaultsAndTheRootContainer)
{
    for (int style : {1, 2})
    {
        QFile file(SkinStyle_Folder(style) + QStringLiteral("/xml/MainFrameWnd.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << style;
        QXmlStreamReader xml(&file);
        std::set<int> fontIds;
        int defaultFonts = 0, defaults = 0, roots = 0, depth = 0;
        QString top;
        while (!xml.atEnd())
        {
            xml.readNext();
            if (xml.isEndElement())
                --depth;
            if (!xml.isStartElement())
                continue;
            ++depth;
            const QString name = xml.name().toString();
            if (depth == 1)
                top = name;
            else if (depth == 2 && name == QLatin1String("Font"))
            {
                fontIds.insert(xml.attributes().value(QLatin1String("id")).toInt());
                defaultFonts += xml.attributes().value(QLatin1String("default")) == QLatin1String("true");
            }
            else if (depth == 2 && name == QLatin1String("Default"))
                ++defaults;
            else if (depth == 2 && name == QLatin1String("VerticalLayout"))
                ++roots;
        }
        EXPECT_FALSE(xml.hasError()) << style << ": " << xml.errorString().toStdString();
        EXPECT_EQ(top, QLatin1String("Window"));
        EXPECT_EQ(fontIds, (std::set<int>{-1, 2, 3, 4, 7}));
        EXPECT_EQ(defaultFonts, 1);
        EXPECT_GT(defaults, 0);
        EXPECT_EQ(roots, 1);
    }
}
