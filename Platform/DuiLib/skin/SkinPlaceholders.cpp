// Draws the skin's placeholder images at build time: one PNG per line of images.txt, at the size
// the line gives, into the folder of one UI style. Each picture is coloured from its path (all
// states of one button share a hue), shaded by the state its name ends in, framed so that
// nine-slice corners show, and named where the name fits. Style 2 takes other hues and darker
// shades, so that a screenshot tells the two styles apart.
//
//     SkinPlaceholders <images.txt> <style 1|2> <output folder>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstdio>

namespace
{
struct SSkinImage
{
    QString path;
    int width = 0;
    int height = 0;
    int line = 0;
};

enum class ESkinState
{
    None,
    Normal,
    Hot,
    Pushed,
    Selected,
    Disable,
    On,
    Off,
};

void SkinError(const QString& text)
{
    std::fprintf(stderr, "SkinPlaceholders: %s\n", text.toUtf8().constData());
}

bool SkinList_Read(const QString& listPath, QVector<SSkinImage>& images)
{
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        SkinError(QStringLiteral("cannot read %1").arg(listPath));
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QSet<QString> seen;
    bool ok = true;
    for (int number = 1; !in.atEnd(); ++number)
    {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("alias ")))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList size = fields.size() == 2 ? fields[1].split(QLatin1Char('x')) : QStringList();
        SSkinImage image{fields.value(0), size.value(0).toInt(), size.value(1).toInt(), number};
        const bool pathOk = image.path.endsWith(QLatin1String(".png")) && !image.path.startsWith(QLatin1Char('/')) &&
                            !image.path.contains(QLatin1Char('\\')) && !image.path.split(QLatin1Char('/')).contains(QLatin1String(".."));
        if (size.size() != 2 || !pathOk || image.width < 1 || image.height < 1 || image.width > 4096 || image.height > 4096)
        {
            SkinError(QStringLiteral("%1:%2: expected \"Folder/Name.png WIDTHxHEIGHT\", got \"%3\"").arg(listPath).arg(number).arg(line));
            ok = false;
            continue;
        }
        // One file per image whatever the letter case, as on the file systems the skin came from.
        if (seen.contains(image.path.toLower()))
        {
            SkinError(QStringLiteral("%1:%2: %3 is listed twice").arg(listPath).arg(number).arg(image.path));
            ok = false;
            continue;
        }
        seen.insert(image.path.toLower());
        images.push_back(image);
    }
    return ok;
}

ESkinState SkinState_of(const QString& stem, QString& base)
{
    static const struct
    {
        const char* word;
        ESkinState state;
    } words[] = {
        {"normal", ESkinState::Normal}, {"hot", ESkinState::Hot},          {"hover", ESkinState::Hot},
        {"pushed", ESkinState::Pushed}, {"selected", ESkinState::Selected}, {"disable", ESkinState::Disable},
        {"on", ESkinState::On},         {"off", ESkinState::Off},
    };
    QStringList parts = stem.split(QLatin1Char('_'));
    for (int i = parts.size() - 1; i > 0; --i)
        for (const auto& w : words)
            if (parts[i].compare(QLatin1String(w.word), Qt::CaseInsensitive) == 0)
            {
                parts.removeAt(i);
                base = parts.join(QLatin1Char('_'));
                return w.state;
            }
    base = stem;
    return ESkinState::None;
}

const char* SkinState_Name(ESkinState state)
{
    switch (state)
    {
    case ESkinState::Normal: return "Normal";
    case ESkinState::Hot: return "Hot";
    case ESkinState::Pushed: return "Pushed";
    case ESkinState::Selected: return "Selected";
    case ESkinState::Disable: return "Disable";
    case ESkinState::On: return "On";
    case ESkinState::Off: return "Off";
    case ESkinState::None: break;
    }
    return "";
}

// FNV-1a over the path without its state word: every state of a button gets the same hue.
int SkinHue_of(const QString& key, int style)
{
    quint32 hash = 2166136261u;
    for (const QChar c : key.toLower())
    {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return static_cast<int>((hash + (style == 2 ? 150u : 0u)) % 360u);
}

QColor SkinColor_of(int hue, ESkinState state, int style)
{
    int saturation = 150;
    int value = style == 2 ? 150 : 200;
    switch (state)
    {
    case ESkinState::Hot: value = std::min(255, value + 45); saturation -= 40; break;
    case ESkinState::Pushed: value -= 70; break;
    case ESkinState::Selected: saturation = 230; value = std::min(255, value + 25); break;
    case ESkinState::Disable: saturation = 20; value = std::min(255, value + 20); break;
    case ESkinState::On: saturation = 210; value = std::min(255, value + 40); break;
    case ESkinState::Off: saturation = 40; value -= 60; break;
    case ESkinState::Normal:
    case ESkinState::None: break;
    }
    return QColor::fromHsv(hue, saturation, value);
}

// Writes the text centred at the line's height if some pixel size of at least 7 fits the width.
bool SkinText_Draw(QPainter& painter, const QString& text, const QRect& area, int largest)
{
    for (int pixels = std::min(largest, 14); pixels >= 7; --pixels)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) <= area.width() && metrics.height() <= area.height())
        {
            painter.setFont(font);
            painter.drawText(area, Qt::AlignCenter, text);
            return true;
        }
    }
    return false;
}

QImage SkinImage_Draw(const SSkinImage& image, int style)
{
    const QFileInfo info(image.path);
    QString base;
    const ESkinState state = SkinState_of(info.completeBaseName(), base);
    QImage picture(image.width, image.height, QImage::Format_ARGB32);
    // The overlay behind pop-up panels dims what lies under it.
    if (info.completeBaseName().compare(QLatin1String("transbk"), Qt::CaseInsensitive) == 0)
    {
        picture.fill(QColor(0, 0, 0, 128));
        return picture;
    }
    const QString folder = info.path();
    const QColor fill = SkinColor_of(SkinHue_of(folder + QLatin1Char('/') + base, style), state, style);
    picture.fill(fill);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (image.width >= 3 && image.height >= 3)
    {
        painter.setPen(fill.darker(state == ESkinState::Selected ? 200 : 150));
        painter.drawRect(0, 0, image.width - 1, image.height - 1);
    }
    if (image.width < 12 || image.height < 9)
        return picture;
    // Backgrounds are all called "bk": their folder names them.
    QString name = base;
    if (name.compare(QLatin1String("bk"), Qt::CaseInsensitive) == 0)
        name = folder.section(QLatin1Char('/'), -1) + QLatin1String(" bk");
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    // The name in a quiet shade of the fill: readable alone, and not louder than the text a control
    // writes over its background.
    const QColor ink = fill.lightness() > 140 ? QColor(0, 0, 0) : QColor(255, 255, 255);
    painter.setPen(QColor((fill.red() * 11 + ink.red() * 9) / 20, (fill.green() * 11 + ink.green() * 9) / 20, (fill.blue() * 11 + ink.blue() * 9) / 20));
    const QRect inner(2, 1, image.width - 4, image.height - 2);
    const bool twoLines = state != ESkinState::None && image.height >= 40;
    if (!twoLines)
    {
        SkinText_Draw(painter, name, inner, image.height - 2);
        return picture;
    }
    const int half = inner.height() / 2;
    SkinText_Draw(painter, name, QRect(inner.left(), inner.top(), inner.width(), half), half);
    SkinText_Draw(painter, QLatin1String(SkinState_Name(state)), QRect(inner.left(), inner.top() + half, inner.width(), inner.height() - half), half);
    return picture;
}
} // namespace

int main(int argc, char** argv)
{
    // Drawn without a screen (the minimal platform with fonts frees what it made, unlike offscreen).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int style = arguments.value(2).toInt();
    if (arguments.size() != 4 || (style != 1 && style != 2))
    {
        SkinError(QStringLiteral("usage: SkinPlaceholders <images.txt> <style 1|2> <output folder>"));
        return 2;
    }
    QVector<SSkinImage> images;
    if (!SkinList_Read(arguments[1], images))
        return 1;
    const QDir output(arguments[3]);
    for (const SSkinImage& image : images)
    {
        const QString target = output.filePath(image.path);
        if (!QDir().mkpath(QFileInfo(target).path()) || !SkinImage_Draw(image, style).save(target, "PNG"))
        {
            SkinError(QStringLiteral("cannot write %1").arg(target));
            return 1;
        }
    }
    return 0;
}
