// The skin beside the executables: every image of the list in both UI styles at its size, nothing
// else, the other spellings of an image resolving to it, the states of one image sharing its size
// and outline, no text in an image unless the names are asked for, a plain framed surface for a
// name whose role cannot be told, and the window file of each style with its root container, font
// table and the palette's colours.
#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include <map>
#include <set>

#include "UIStylePalette.h"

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

QImage SkinImage_Load(int style, const QString& path)
{
    return QImage(SkinStyle_Folder(style) + QLatin1Char('/') + path).convertToFormat(QImage::Format_ARGB32);
}

// "ToolBar/Print_Hot.png" belongs to "toolbar/print"; no state word: empty.
QString SkinState_Family(const QString& path)
{
    static const QStringList states = {QStringLiteral("normal"), QStringLiteral("hot"), QStringLiteral("hover"), QStringLiteral("pushed"),
                                       QStringLiteral("selected"), QStringLiteral("disable"), QStringLiteral("on"), QStringLiteral("off"),
                                       QStringLiteral("warning")};
    const QFileInfo info(path);
    QStringList parts = info.completeBaseName().toLower().split(QLatin1Char('_'));
    for (int i = parts.size() - 1; i > 0; --i)
        if (states.contains(parts[i]))
        {
            parts.removeAt(i);
            return (info.path() + QLatin1Char('/') + parts.join(QLatin1Char('_'))).toLower();
        }
    return QString();
}

QByteArray SkinAlpha_of(const QImage& image)
{
    QByteArray alpha;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            alpha.append(static_cast<char>(qAlpha(image.pixel(x, y))));
    return alpha;
}

// Runs the skin program on a list of its own into a new folder; names: with --names.
class SkinRun
{
public:
    bool draw(const QStringList& lines, int style, bool names)
    {
        if (!m_dir.isValid())
            return false;
        m_output = m_dir.path() + QStringLiteral("/out%1%2").arg(style).arg(names ? "n" : "");
        QFile list(m_dir.path() + QStringLiteral("/images.txt"));
        if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        list.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        list.close();
        QDir(m_dir.path()).mkpath(QStringLiteral("windows"));
        QDir(m_dir.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(m_dir.path() + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal:enable_fonts"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path() + QStringLiteral("/runtime"));
        program.setProcessEnvironment(environment);
        QStringList arguments = {list.fileName(), m_dir.path() + QStringLiteral("/windows"), QString::number(style), m_output};
        if (names)
            arguments << QStringLiteral("--names");
        program.start(QStringLiteral(SKIN_PAINTER), arguments);
        const bool ended = program.waitForFinished(120000);
        EXPECT_TRUE(ended) << program.errorString().toStdString();
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        return ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    }
    QImage image(const QString& path) const { return QImage(m_output + QLatin1Char('/') + path).convertToFormat(QImage::Format_ARGB32); }

private:
    QTemporaryDir m_dir;
    QString m_output;
};

// The rectangle holding every pixel in which a and b differ (empty when none does).
QRect SkinDifference_of(const QImage& a, const QImage& b)
{
    QRect differs;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differs |= QRect(x, y, 1, 1);
    return differs;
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

// The states of one image (Print_Normal, Print_Hot, ...) have one size and one alpha mask, so that
// a control keeps its outline when its state changes, and each state shows in its colours.
TEST(UiSkin, StatesOfOneImageShareSizeAndOutlineAndDifferInColour)
{
    std::map<QString, QStringList> families;
    for (const SListedImage& image : SkinList_Load())
        if (const QString family = SkinState_Family(image.path); !family.isEmpty())
            families[family] << image.path;
    size_t compared = 0;
    for (const auto& [family, members] : families)
    {
        if (members.size() < 2)
            continue;
        for (int style : {1, 2})
        {
            const QImage first = SkinImage_Load(style, members[0]);
            const QByteArray outline = SkinAlpha_of(first);
            for (int i = 1; i < members.size(); ++i)
            {
                const QImage other = SkinImage_Load(style, members[i]);
                EXPECT_EQ(other.size(), first.size()) << style << " " << members[i].toStdString();
                EXPECT_TRUE(SkinAlpha_of(other) == outline) << style << " outline of " << members[i].toStdString() << " differs from " << members[0].toStdString();
                for (int j = 0; j < i; ++j)
                    EXPECT_TRUE(SkinImage_Load(style, members[j]) != other) << style << " " << members[i].toStdString() << " looks as " << members[j].toStdString();
            }
        }
        ++compared;
    }
    EXPECT_GT(compared, 60u);
    // The two styles are two looks; the overlay behind pop-up panels is see-through in both.
    for (const char* path : {"ToolBar/Print_Normal.png", "MainWnd/bk.png", "Common/Option/bk_selected.png", "Common/Option/S1_Fore_On.png"})
        EXPECT_TRUE(SkinImage_Load(1, QString::fromLatin1(path)) != SkinImage_Load(2, QString::fromLatin1(path))) << path;
    for (int style : {1, 2})
        EXPECT_EQ(qAlpha(SkinImage_Load(style, QStringLiteral("Common/transbk.png")).pixel(8, 8)), 128);
}

// No text in the default build: two icons and two surfaces whose names differ only in their words
// are drawn pixel for pixel alike, and the skin beside the programs is what the program draws
// without names. With the names asked for, each image differs only in its top left corner.
TEST(UiSkin, NoImageHoldsTextUnlessTheNamesAreAskedFor)
{
    const QStringList lines = {QStringLiteral("Probe/Alpha_Normal.png 48x48"), QStringLiteral("Probe/Omega_Normal.png 48x48"),
                               QStringLiteral("Probe/Panel_Alpha.png 200x80"), QStringLiteral("Probe/Panel_Omega.png 200x80"),
                               QStringLiteral("ToolBar/Print_Normal.png 48x48"), QStringLiteral("Common/PopDlg/bk.png 64x64")};
    SkinRun plain;
    ASSERT_TRUE(plain.draw(lines, 1, false));
    EXPECT_TRUE(plain.image(QStringLiteral("Probe/Alpha_Normal.png")) == plain.image(QStringLiteral("Probe/Omega_Normal.png")));
    EXPECT_TRUE(plain.image(QStringLiteral("Probe/Panel_Alpha.png")) == plain.image(QStringLiteral("Probe/Panel_Omega.png")));
    for (const char* path : {"ToolBar/Print_Normal.png", "Common/PopDlg/bk.png"})
        EXPECT_TRUE(plain.image(QString::fromLatin1(path)) == SkinImage_Load(1, QString::fromLatin1(path))) << path;

    SkinRun named;
    ASSERT_TRUE(named.draw(lines, 1, true));
    for (const char* path : {"Probe/Alpha_Normal.png", "Probe/Panel_Alpha.png", "ToolBar/Print_Normal.png", "Common/PopDlg/bk.png"})
    {
        const QImage with = named.image(QString::fromLatin1(path));
        const QRect differs = SkinDifference_of(plain.image(QString::fromLatin1(path)), with);
        EXPECT_FALSE(differs.isEmpty()) << path << ": no name written";
        EXPECT_EQ(differs.topLeft(), QPoint(0, 0)) << path;
        EXPECT_LE(differs.height(), 12) << path << ": more than a small corner";
    }
    EXPECT_TRUE(named.image(QStringLiteral("Probe/Alpha_Normal.png")) != named.image(QStringLiteral("Probe/Omega_Normal.png")));
}

// A later page's lines get images of their role from the same program: a known icon word draws its
// glyph, an unknown word the neutral one, radio marks, combo arrows and slider parts their usual
// shapes, and a name whose role cannot be told a plain framed surface in the style's raised colour
// and border.
TEST(UiSkin, LaterNamesGetTheirRoleAndAnUnknownRoleAFramedSurface)
{
    const QStringList lines = {QStringLiteral("NewPage/Network_Hot.png 40x40"),   QStringLiteral("NewPage/Gadget_Hot.png 40x40"),
                               QStringLiteral("NewPage/Panorama.png 300x90"),     QStringLiteral("NewPage/ToolBox_bk.png 64x64"),
                               QStringLiteral("NewPage/Radio_On.png 20x20"),      QStringLiteral("NewPage/Radio_Off.png 20x20"),
                               QStringLiteral("NewPage/Combo_Arrow_Normal.png 16x16"), QStringLiteral("NewPage/Slider_Thumb_Hot.png 16x16"),
                               QStringLiteral("NewPage/Slider_Bk.png 100x12")};
    for (int style : {1, 2})
    {
        const SUIPalette& palette = UIPalette_of(style);
        SkinRun run;
        ASSERT_TRUE(run.draw(lines, style, false));
        const QImage known = run.image(QStringLiteral("NewPage/Network_Hot.png"));
        const QImage unknown = run.image(QStringLiteral("NewPage/Gadget_Hot.png"));
        EXPECT_EQ(qAlpha(known.pixel(0, 0)), 0) << "an icon lies on a transparent ground";
        EXPECT_NE(SkinAlpha_of(known), SkinAlpha_of(unknown)) << "the table's glyph is not the neutral one";
        EXPECT_NE(SkinAlpha_of(unknown), QByteArray(40 * 40, '\0')) << "the neutral glyph is drawn";
        const QImage surface = run.image(QStringLiteral("NewPage/Panorama.png"));
        EXPECT_EQ(surface.pixel(150, 45), palette.raised) << style;
        EXPECT_EQ(surface.pixel(150, 0), palette.border) << style;
        EXPECT_EQ(run.image(QStringLiteral("NewPage/ToolBox_bk.png")).pixel(32, 32), palette.raised) << style;

        const QImage radioOn = run.image(QStringLiteral("NewPage/Radio_On.png"));
        const QImage radioOff = run.image(QStringLiteral("NewPage/Radio_Off.png"));
        EXPECT_EQ(qAlpha(radioOn.pixel(1, 1)), 0) << "a radio mark is round";
        EXPECT_TRUE(SkinAlpha_of(radioOn) == SkinAlpha_of(radioOff));
        EXPECT_EQ(radioOn.pixel(10, 10), palette.accentText) << style << ": the dot of a chosen radio mark";
        EXPECT_EQ(radioOff.pixel(10, 10), palette.raised) << style;
        const QImage arrow = run.image(QStringLiteral("NewPage/Combo_Arrow_Normal.png"));
        EXPECT_EQ(qAlpha(arrow.pixel(0, 0)), 0);
        EXPECT_NE(SkinAlpha_of(arrow), QByteArray(16 * 16, '\0')) << "the arrow is drawn";
        const QImage thumb = run.image(QStringLiteral("NewPage/Slider_Thumb_Hot.png"));
        EXPECT_EQ(qAlpha(thumb.pixel(0, 0)), 0) << "a slider's thumb is round";
        EXPECT_EQ(qAlpha(thumb.pixel(8, 8)), 255);
        const QImage track = run.image(QStringLiteral("NewPage/Slider_Bk.png"));
        EXPECT_EQ(qAlpha(track.pixel(50, 0)), 0) << "a slider's track is a thin bar";
        EXPECT_EQ(qAlpha(track.pixel(50, 6)), 255);
    }
}

// Every icon the pages name today (the squares of 48 pixels and less that are no background, mark or
// scroll part) has a glyph of the table, not the neutral one, and the icons of one folder (one page's
// navigation or one bar) are told apart by their shapes.
TEST(UiSkin, EachIconOfTheListHasAGlyphOfItsOwnWithinItsFolder)
{
    std::map<QString, std::map<QString, QString>> byFolder; // folder -> family -> one path
    std::set<int> sizes;
    for (const SListedImage& image : SkinList_Load())
    {
        const QString lower = image.path.toLower();
        if (image.size.width() != image.size.height() || image.size.width() > 48 || lower.contains(QLatin1String("bk")) ||
            lower.contains(QLatin1String("scrollbar")) || lower.startsWith(QLatin1String("common/option/")))
            continue;
        const QString family = SkinState_Family(image.path);
        byFolder[QFileInfo(image.path).path()].emplace(family.isEmpty() ? lower : family, image.path);
        sizes.insert(image.size.width());
    }
    QStringList probes;
    for (int size : sizes)
        probes << QStringLiteral("Probe/Zzyzx%1_Normal.png %1x%1").arg(size);
    SkinRun neutral;
    ASSERT_TRUE(neutral.draw(probes, 1, false));
    size_t icons = 0;
    for (const auto& [folder, families] : byFolder)
    {
        std::map<QByteArray, QString> shapes;
        for (const auto& [family, path] : families)
        {
            const QImage icon = SkinImage_Load(1, path);
            const QByteArray shape = SkinAlpha_of(icon);
            EXPECT_TRUE(shape != SkinAlpha_of(neutral.image(QStringLiteral("Probe/Zzyzx%1_Normal.png").arg(icon.width())))) << path.toStdString() << ": the neutral glyph";
            const auto [seen, added] = shapes.emplace(shape, path);
            EXPECT_TRUE(added) << path.toStdString() << " has the glyph of " << seen->second.toStdString();
            ++icons;
        }
    }
    EXPECT_GT(icons, 60u);
}

TEST(UiSkin, WindowFileOfEachStyleHoldsFontsDefaultsTheRootContainerAndThePalette)
{
    for (int style : {1, 2})
    {
        QFile file(SkinStyle_Folder(style) + QStringLiteral("/xml/MainFrameWnd.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << style;
        const QByteArray text = file.readAll();
        EXPECT_FALSE(text.contains('{')) << style << ": a role left unfilled";
        QXmlStreamReader xml(text);
        std::set<int> fontIds;
        int defaultFonts = 0, defaults = 0, roots = 0, depth = 0;
        QString top, rootColor, fontColor;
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
            {
                top = name;
                fontColor = xml.attributes().value(QLatin1String("defaultfontcolor")).toString();
            }
            else if (depth == 2 && name == QLatin1String("Font"))
            {
                fontIds.insert(xml.attributes().value(QLatin1String("id")).toInt());
                defaultFonts += xml.attributes().value(QLatin1String("default")) == QLatin1String("true");
            }
            else if (depth == 2 && name == QLatin1String("Default"))
                ++defaults;
            else if (depth == 2 && name == QLatin1String("VerticalLayout"))
            {
                ++roots;
                rootColor = xml.attributes().value(QLatin1String("bkcolor")).toString();
            }
        }
        EXPECT_FALSE(xml.hasError()) << style << ": " << xml.errorString().toStdString();
        EXPECT_EQ(top, QLatin1String("Window"));
        EXPECT_EQ(fontIds, (std::set<int>{-1, 2, 3, 4, 7}));
        EXPECT_EQ(defaultFonts, 1);
        EXPECT_GT(defaults, 0);
        EXPECT_EQ(roots, 1);
        EXPECT_EQ(rootColor, QStringLiteral("#%1").arg(UIPalette_of(style).surface, 8, 16, QLatin1Char('0')).toUpper()) << style;
        EXPECT_EQ(fontColor, QStringLiteral("#%1").arg(UIPalette_of(style).text, 8, 16, QLatin1Char('0')).toUpper()) << style;
    }
}
