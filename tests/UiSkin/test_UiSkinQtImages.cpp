// The Qt front end's pictures as the build draws them (bin/QtImages): the list names exactly the
// files the Qt sources load below "AssemblyData/Image/", every listed file is there at its size and
// nothing else is, each shows a mark of its own, and the jog buttons' arrows point their ways.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextStream>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include <cstdlib>
#include <map>
#include <set>

namespace test_UiSkinQtImages
{
// Name and size of each line of the list.
std::map<QString, QSize> Pictures_Listed()
{
    std::map<QString, QSize> listed;
    QFile file(QStringLiteral(PRINTER_QT_IMAGES_LIST));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << PRINTER_QT_IMAGES_LIST;
    QTextStream in(&file);
    while (!in.atEnd())
    {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList size = fields.value(1).split(QLatin1Char('x'));
        EXPECT_EQ(fields.size(), 2) << line.toStdString();
        EXPECT_TRUE(listed.emplace(fields.value(0), QSize(size.value(0).toInt(), size.value(1).toInt())).second)
            << "twice: " << line.toStdString();
    }
    return listed;
}

// The picture names the Qt sources load: each literal "AssemblyData/Image/NAME", and in a file that
// joins the folder from its parts ("AssemblyData" / "Image" / ...), each literal that names a .png or
// .ico file (the jog buttons' table, the window icon).
std::set<QString> Pictures_Loaded()
{
    static const QRegularExpression whole(QStringLiteral("\"AssemblyData/Image/([^\"]+)\""));
    static const QRegularExpression joined(QStringLiteral("\"AssemblyData\"\\s*/\\s*\"Image\""));
    static const QRegularExpression file(QStringLiteral("\"([A-Za-z0-9_]+\\.(?:png|ico))\""));
    std::set<QString> loaded;
    int sources = 0;
    for (QDirIterator it(QStringLiteral(PRINTER_QT_SOURCES), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
    {
        QFile source(it.next());
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
        const QString text = QString::fromUtf8(source.readAll());
        ++sources;
        for (auto match = whole.globalMatch(text); match.hasNext();)
            loaded.insert(match.next().captured(1));
        if (!joined.match(text).hasMatch())
            continue;
        for (auto match = file.globalMatch(text); match.hasNext();)
            loaded.insert(match.next().captured(1));
    }
    EXPECT_GT(sources, 100) << "the Qt sources were not found in " << PRINTER_QT_SOURCES;
    return loaded;
}

QImage Picture_Load(const QString& name)
{
    QImageReader reader(QStringLiteral(PRINTER_QT_IMAGES_ROOT) + QLatin1Char('/') + name);
    const QImage picture = reader.read();
    EXPECT_FALSE(picture.isNull()) << name.toStdString() << ": " << reader.errorString().toStdString();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one channel between two pictures of one size.
int Pictures_Difference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int shift : {0, 8, 16, 24})
                most = std::max(
                    most, std::abs(int((a.pixel(x, y) >> shift) & 0xFFu) - int((b.pixel(x, y) >> shift) & 0xFFu)));
    return most;
}
} // namespace test_UiSkinQtImages

TEST(UiSkinQtImages, TheListNamesExactlyThePicturesTheQtSourcesLoad)
{
    using namespace test_UiSkinQtImages;
    std::set<QString> listed;
    for (const auto& [name, size] : Pictures_Listed())
        listed.insert(name);
    const std::set<QString> loaded = Pictures_Loaded();
    for (const QString& name : loaded)
        EXPECT_EQ(listed.count(name), 1u)
            << name.toStdString() << " is loaded by the Qt sources but not drawn (qt-images.txt)";
    for (const QString& name : listed)
        EXPECT_EQ(loaded.count(name), 1u) << name.toStdString() << " is drawn but no Qt source loads it";
}

TEST(UiSkinQtImages, EveryListedPictureIsDrawnAtItsSizeAndNothingElse)
{
    using namespace test_UiSkinQtImages;
    const std::map<QString, QSize> listed = Pictures_Listed();
    ASSERT_GE(listed.size(), 26u);
    for (const auto& [name, size] : listed)
    {
        SCOPED_TRACE(name.toStdString());
        const QImage picture = Picture_Load(name);
        EXPECT_EQ(picture.size(), size);
        // Something to see: a mark of opaque pixels, not a bare square.
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                opaque += qAlpha(picture.pixel(x, y)) > 128 ? 1 : 0;
        EXPECT_GE(opaque, picture.width() * picture.height() / 40);
    }
    // The window icon is an icon file, as its name says.
    QImageReader icon(QStringLiteral(PRINTER_QT_IMAGES_ROOT "/AppTitle.ico"));
    EXPECT_EQ(icon.format(), QByteArray("ico"));
    const QStringList files =
        QDir(QStringLiteral(PRINTER_QT_IMAGES_ROOT)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& file : files)
        EXPECT_EQ(listed.count(file), 1u) << "not in the list: " << file.toStdString();
    EXPECT_EQ(size_t(files.size()), listed.size());
}

// Each command has a picture of its own, so the tool bar's buttons can be told apart by their icons;
// the jog arrows point their ways: left is right mirrored, each up its down turned over.
TEST(UiSkinQtImages, EachPictureIsItsOwnAndTheJogArrowsPointTheirWays)
{
    using namespace test_UiSkinQtImages;
    const std::map<QString, QSize> listed = Pictures_Listed();
    std::map<QString, QImage> pictures;
    for (const auto& [name, size] : listed)
        pictures[name] = Picture_Load(name);
    for (auto a = pictures.begin(); a != pictures.end(); ++a)
        for (auto b = std::next(a); b != pictures.end(); ++b)
            if (a->second.size() == b->second.size())
            {
                EXPECT_GT(Pictures_Difference(a->second, b->second), 64)
                    << a->first.toStdString() << " looks like " << b->first.toStdString();
            }
    const struct
    {
        const char* one;
        const char* other;
        bool horizontal;
    } pairs[] = {
        {"Toolbar_MoveLeft.png", "Toolbar_MoveRight.png", true},
        {"Toolbar_MoveUp_Y.png", "Toolbar_MoveDown_Y.png", false},
        {"Toolbar_MoveUp_Z.png", "Toolbar_MoveDown_Z.png", false},
        {"Toolbar_MoveUp_Y2.png", "Toolbar_MoveDown_Y2.png", false},
    };
    for (const auto& pair : pairs)
    {
        SCOPED_TRACE(pair.one);
        const QImage& one = pictures[QString::fromLatin1(pair.one)];
        const QImage& other = pictures[QString::fromLatin1(pair.other)];
        ASSERT_FALSE(one.isNull());
        ASSERT_EQ(one.size(), other.size());
        EXPECT_LE(Pictures_Difference(one.mirrored(pair.horizontal, !pair.horizontal), other), 40)
            << "anti-aliasing aside";
    }
    // The heads: an upward arrow has more ink in its upper half than a downward one, a left arrow
    // more in its left half than a right one.
    const auto ink = [&pictures](const char* name, bool upper) {
        const QImage& picture = pictures[QString::fromLatin1(name)];
        long sum = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (upper ? y < picture.height() / 2 : x < picture.width() / 2)
                    sum += qAlpha(picture.pixel(x, y));
        return sum;
    };
    EXPECT_GT(ink("Toolbar_MoveUp_Y.png", true), ink("Toolbar_MoveDown_Y.png", true));
    EXPECT_GT(ink("Toolbar_MoveLeft.png", false), ink("Toolbar_MoveRight.png", false));
}
