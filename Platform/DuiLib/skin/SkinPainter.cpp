// Draws the skin at build time: one PNG per line of images.txt, at the size the line gives, into the
// folder of one UI style, each by the role its path names (SkinList.cpp) in the colours of the
// style's palette (UIStylePalette.h); and the style's window files from their templates, the
// palette's roles filled in. No image carries text, unless the names are asked for (--names, which
// the build passes when PRINTER_SKIN_NAMES=1 is set as it configures): then each image shows its
// name small in its top left corner, for telling which image a page shows.
//
// With --pictures it draws the Qt front end's pictures (qt-images.txt) the same way, in the light
// style's colours, into one folder, and removes the pictures there that the list no longer names.
//
//     SkinPainter <images.txt> <window templates folder> <style 1|2> <output folder> [--names]
//     SkinPainter --pictures <qt-images.txt> <output folder> [--names]
//
// --help gives the usage; a line it does not take the usage on standard error and exit 2.
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

#include "CommandLine.h"
#include "SkinPainter.h"
#include "UIStylePalette.h"

namespace
{
QColor SkinColor(uint32_t argb)
{
    return QColor::fromRgba(argb);
}

QColor SkinMix(uint32_t a, uint32_t b, double t)
{
    return SkinColor(UIColor_Mix(a, b, t));
}

// Fill and border of the button family in a state: hot lighter, pushed darker, selected in the
// accent, disabled low in contrast.
struct SSkinFill
{
    QColor fill;
    QColor border;
};

SSkinFill SkinFill_of(const SUIPalette& p, ESkinState state)
{
    switch (state)
    {
    case ESkinState::Hot: return {SkinColor(UIPalette_HotFill(p)), SkinMix(p.border, p.accent, 0.5)};
    case ESkinState::Pushed: return {SkinColor(UIPalette_PushedFill(p)), SkinMix(p.border, p.accent, 0.7)};
    case ESkinState::Selected:
    case ESkinState::On: return {SkinColor(UIPalette_SelectedFill(p)), SkinColor(p.accent)};
    case ESkinState::Disable: return {SkinColor(p.surface), SkinMix(p.border, p.surface, 0.5)};
    case ESkinState::Warning: return {SkinMix(p.raised, p.warning, 0.18), SkinColor(p.warning)};
    case ESkinState::None:
    case ESkinState::Normal:
    case ESkinState::Off: break;
    }
    return {SkinColor(p.raised), SkinColor(p.border)};
}

// The colour of a glyph or mark in a state: quiet when idle, the accent when chosen, half way there
// when pointed at.
QColor SkinInk_of(const SUIPalette& p, ESkinState state)
{
    const uint32_t idle = UIColor_Mix(p.text, p.mutedText, 0.45);
    switch (state)
    {
    case ESkinState::Hot: return SkinMix(p.accent, idle, 0.4);
    case ESkinState::Selected:
    case ESkinState::On: return SkinColor(p.accent);
    case ESkinState::Pushed: return SkinMix(p.accent, p.text, 0.35);
    case ESkinState::Disable: return SkinMix(p.mutedText, p.surface, 0.55);
    case ESkinState::Off: return SkinColor(p.mutedText);
    case ESkinState::Warning: return SkinColor(p.warning);
    case ESkinState::None:
    case ESkinState::Normal: break;
    }
    return SkinColor(idle);
}

// A rounded rectangle filled in its border colour and, one pixel in, in its fill: the outline (the
// alpha) is the same whatever the colours, so the states of one image share it.
void SkinBox_Draw(QPainter& painter, const QRectF& box, double radius, const SSkinFill& colors)
{
    QPainterPath outer;
    outer.addRoundedRect(box, radius, radius);
    painter.fillPath(outer, colors.border);
    QPainterPath inner;
    inner.addRoundedRect(box.adjusted(1, 1, -1, -1), std::max(0.0, radius - 1), std::max(0.0, radius - 1));
    painter.fillPath(inner, colors.fill);
}

// The glyph's square: most of a small mark, less of a large icon, which leaves air around it.
QRectF SkinGlyph_Box(const QRectF& area)
{
    const double side = std::min(area.width(), area.height());
    const double used = side <= 20 ? side - 2 : side <= 32 ? side * 0.72 : side * 0.6;
    return QRectF(area.center().x() - used / 2, area.center().y() - used / 2, used, used);
}

void SkinPill_Draw(QPainter& painter, const QRectF& box, const QColor& color)
{
    const double radius = std::min(box.width(), box.height()) / 2;
    QPainterPath pill;
    pill.addRoundedRect(box, radius, radius);
    painter.fillPath(pill, color);
}

QColor SkinThumb_Color(const SUIPalette& p, ESkinState state)
{
    if (state == ESkinState::Hot)
        return SkinColor(p.mutedText);
    if (state == ESkinState::Pushed)
        return SkinColor(p.accent);
    return SkinMix(p.border, p.mutedText, 0.3);
}

QColor SkinTrack_Color(const SUIPalette& p)
{
    return SkinMix(p.surface, p.border, 0.45);
}

// The default scroll bars' sheet, cut as the main window's scroll-bar attributes cut it: vertical,
// the track in the first column's top 60 % and the normal, hot and pushed thumbs side by side
// below; horizontal, the normal (also the track), hot and pushed thumbs in three rows.
void SkinScrollSheet_Draw(QPainter& painter, const SUIPalette& p, int width, int height)
{
    if (height > width)
    {
        const double column = width / 3.0;
        const double split = height * 0.6;
        SkinPill_Draw(painter, QRectF(0, 0, column, split), SkinTrack_Color(p));
        const ESkinState states[] = {ESkinState::Normal, ESkinState::Hot, ESkinState::Pushed};
        for (int i = 0; i < 3; ++i)
            SkinPill_Draw(painter, QRectF(i * column + 1, split + 1, column - 2, height - split - 2), SkinThumb_Color(p, states[i]));
        return;
    }
    const double row = height / 3.0;
    const ESkinState states[] = {ESkinState::Normal, ESkinState::Hot, ESkinState::Pushed};
    for (int i = 0; i < 3; ++i)
        SkinPill_Draw(painter, QRectF(1, i * row + 1, width - 2, row - 2), SkinThumb_Color(p, states[i]));
}

// Four ink drops in the accent, danger, warning and text colours: the printer's mark, no letters.
void SkinLogo_Draw(QPainter& painter, const SUIPalette& p, int height)
{
    const double size = height * 0.34;
    const uint32_t inks[] = {p.accent, p.danger, p.warning, p.text};
    for (int i = 0; i < 4; ++i)
    {
        const QPointF tip(height * 0.45 + i * size * 1.55, height * 0.5 - size * 0.95);
        QPainterPath drop;
        drop.moveTo(tip);
        drop.cubicTo(tip + QPointF(size * 0.9, size * 0.9), tip + QPointF(size * 0.75, size * 1.8), tip + QPointF(0, size * 1.8));
        drop.cubicTo(tip + QPointF(-size * 0.75, size * 1.8), tip + QPointF(-size * 0.9, size * 0.9), tip);
        painter.fillPath(drop, SkinColor(inks[i]));
    }
}

// The table a job's preview lies on: light towards the top, with a faint grid, so that the panel
// shows where the preview goes before a job is chosen.
void SkinCanvas_Draw(QPainter& painter, const SUIPalette& p, int width, int height)
{
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, SkinColor(p.raised));
    ground.setColorAt(1, SkinMix(p.surface, p.border, 0.35));
    painter.fillRect(QRectF(0, 0, width, height), ground);
    QColor line = SkinColor(p.border);
    line.setAlpha(90);
    painter.setPen(QPen(line, 1));
    const int step = 20;
    for (int x = step; x < width; x += step)
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, height));
    for (int y = step; y < height; y += step)
        painter.drawLine(QPointF(0, y + 0.5), QPointF(width, y + 0.5));
}

void SkinImage_Paint(QPainter& painter, const SSkinImage& image, const SSkinName& n, const SUIPalette& p)
{
    const int w = image.width;
    const int h = image.height;
    const QRectF all(0, 0, w, h);
    switch (n.role)
    {
    case ESkinRole::Overlay: painter.fillRect(all, QColor(0, 0, 0, 128)); return;
    case ESkinRole::Ground: painter.fillRect(all, SkinColor(SkinGround_Raised(n) ? p.raised : p.surface)); return;
    case ESkinRole::Panel:
        // Four-pixel corners at most: the panels are sliced with corners of 4 and more.
        SkinBox_Draw(painter, all, std::min(4, std::min(w, h) / 4), SkinFill_of(p, ESkinState::None));
        return;
    case ESkinRole::StateShape: SkinBox_Draw(painter, all, std::min(p.radius, std::min(w, h) / 4), SkinFill_of(p, n.state)); return;
    case ESkinRole::CaptionButton:
    {
        // Opaque in every state, so that the bar's ground shows no seam and the states share an outline.
        const bool close = n.glyph == ESkinGlyph::Close;
        QColor ground = SkinColor(p.raised);
        QColor ink = SkinMix(p.text, p.mutedText, 0.3);
        if (n.state == ESkinState::Hot || n.state == ESkinState::Pushed)
        {
            ground = close ? SkinMix(p.danger, 0xFF000000u, n.state == ESkinState::Pushed ? 0.35 : 0.2)
                           : SkinColor(n.state == ESkinState::Pushed ? UIPalette_PushedFill(p) : UIPalette_HotFill(p));
            ink = close ? QColor(Qt::white) : SkinColor(p.text);
        }
        painter.fillRect(all, ground);
        SkinGlyph_Draw(painter, n.glyph, SkinGlyph_Box(QRectF(0, 0, w, h).adjusted(0, 2, 0, -2)), ink);
        return;
    }
    case ESkinRole::Icon:
    {
        QColor ink = SkinInk_of(p, n.state);
        if (n.glyph == ESkinGlyph::Close && (n.state == ESkinState::Hot || n.state == ESkinState::Pushed))
            ink = SkinMix(p.danger, 0xFF000000u, n.state == ESkinState::Pushed ? 0.25 : 0.0);
        SkinGlyph_Draw(painter, n.glyph, SkinGlyph_Box(all), ink);
        return;
    }
    case ESkinRole::CheckMark:
    case ESkinRole::RadioMark:
    {
        const double side = std::round(std::min(w, h) * (std::min(w, h) <= 16 ? 0.85 : 0.6));
        const QRectF box(std::round((w - side) / 2), std::round((h - side) / 2), side, side);
        const bool on = n.state == ESkinState::On || n.state == ESkinState::Selected;
        const bool radio = n.role == ESkinRole::RadioMark;
        SSkinFill colors{SkinColor(p.raised), SkinColor(p.mutedText)};
        if (on)
            colors = {SkinColor(p.accent), SkinColor(p.accent)};
        if (n.state == ESkinState::Disable)
            colors = {SkinColor(p.surface), SkinMix(p.mutedText, p.surface, 0.5)};
        SkinBox_Draw(painter, box, radio ? side / 2 : std::max(2.0, side / 6), colors);
        if (!on)
            return;
        const QColor mark = SkinColor(p.accentText);
        if (radio)
        {
            QPainterPath dot;
            dot.addEllipse(box.center(), side / 5, side / 5);
            painter.fillPath(dot, mark);
            return;
        }
        painter.setPen(QPen(mark, std::max(1.5, side / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF o = box.topLeft();
        painter.drawPolyline(QPolygonF(QVector<QPointF>{o + QPointF(side * 0.25, side * 0.52), o + QPointF(side * 0.43, side * 0.7),
                                                        o + QPointF(side * 0.76, side * 0.32)}));
        return;
    }
    case ESkinRole::ComboArrow:
        SkinGlyph_Draw(painter, ESkinGlyph::ChevronDown, SkinGlyph_Box(all), SkinInk_of(p, n.state));
        return;
    case ESkinRole::ScrollSheet: SkinScrollSheet_Draw(painter, p, w, h); return;
    case ESkinRole::ScrollTrack: painter.fillRect(all, SkinTrack_Color(p)); return;
    case ESkinRole::ScrollThumb: SkinPill_Draw(painter, all, SkinThumb_Color(p, n.state)); return;
    case ESkinRole::ScrollButton:
    {
        const bool horizontal = n.folder.contains(QLatin1String("hscroll"), Qt::CaseInsensitive);
        const bool first = n.words.contains(QLatin1String("button1")) || n.words.contains(QLatin1String("up")) || n.words.contains(QLatin1String("left"));
        const ESkinGlyph glyph = horizontal ? ESkinGlyph::ChevronRight : ESkinGlyph::ChevronDown;
        painter.save();
        // The chevrons point right and down; the first button's turns to point left or up.
        if (first)
        {
            painter.translate(w / 2.0, h / 2.0);
            painter.rotate(180);
            painter.translate(-w / 2.0, -h / 2.0);
        }
        SkinGlyph_Draw(painter, glyph, SkinGlyph_Box(all), SkinInk_of(p, n.state == ESkinState::Hot ? ESkinState::Hot : ESkinState::Off));
        painter.restore();
        return;
    }
    case ESkinRole::SliderTrack:
    {
        const bool vertical = h > w;
        const double thick = std::max(3.0, std::min(w, h) / 6.0);
        SkinPill_Draw(painter, vertical ? QRectF((w - thick) / 2, 0, thick, h) : QRectF(0, (h - thick) / 2, w, thick), SkinTrack_Color(p));
        return;
    }
    case ESkinRole::SliderThumb:
    {
        const double side = std::min(w, h) - 2;
        const QRectF knob((w - side) / 2, (h - side) / 2, side, side);
        SSkinFill colors = SkinFill_of(p, n.state);
        colors.border = n.state == ESkinState::Disable ? colors.border : SkinColor(p.accent);
        SkinBox_Draw(painter, knob, side / 2, colors);
        return;
    }
    case ESkinRole::Separator:
        painter.fillRect(all, SkinColor(p.border));
        return;
    case ESkinRole::Logo: SkinLogo_Draw(painter, p, h); return;
    case ESkinRole::Canvas: SkinCanvas_Draw(painter, p, w, h); return;
    case ESkinRole::AppIcon:
    {
        // The printer in the accent's own ink on a rounded plate of the accent.
        const double side = std::min(w, h);
        const QRectF plate((w - side) / 2, (h - side) / 2, side, side);
        SkinBox_Draw(painter, plate, side / 5, {SkinColor(p.accent), SkinColor(p.accent)});
        SkinGlyph_Draw(painter, ESkinGlyph::Print, plate.adjusted(side * 0.14, side * 0.14, -side * 0.14, -side * 0.14), SkinColor(p.accentText));
        return;
    }
    case ESkinRole::Surface: break;
    }
    // What the path does not tell: a plain framed surface.
    SkinBox_Draw(painter, all, std::min(4, std::min(w, h) / 4), SkinFill_of(p, n.state));
}

// The image's name, small in its top left corner on a plate of its own colour pair.
void SkinName_Draw(QPainter& painter, const SSkinImage& image, const SSkinName& n)
{
    QString name = n.stem;
    if (n.base.compare(QLatin1String("bk"), Qt::CaseInsensitive) == 0 || image.width >= 96)
        name = image.path.chopped(4);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(7);
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(name, Qt::ElideLeft, std::max(1, image.width - 2));
    const QRect plate(0, 0, std::min(image.width, metrics.horizontalAdvance(shown) + 2), std::min(image.height, metrics.height()));
    painter.fillRect(plate, QColor(255, 255, 240, 230));
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(plate.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

QImage SkinImage_Draw(const SSkinImage& image, const SUIPalette& palette, bool names)
{
    const SSkinName n = SkinName_of(image);
    QImage picture(image.width, image.height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    SkinImage_Paint(painter, image, n, palette);
    if (names)
        SkinName_Draw(painter, image, n);
    painter.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

QString SkinHex(uint32_t argb)
{
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0')).toUpper();
}

// The window files: every "{role}" of a template becomes the role's colour in the style.
bool SkinWindows_Write(const QString& templates, const SUIPalette& p, const QDir& output)
{
    const std::pair<const char*, uint32_t> roles[] = {
        {"surface", p.surface}, {"raised", p.raised}, {"border", p.border}, {"text", p.text}, {"mutedText", p.mutedText},
        {"accent", p.accent}, {"accentText", p.accentText}, {"warning", p.warning}, {"danger", p.danger},
    };
    const QDir folder(templates);
    for (const QString& file : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
    {
        QFile in(folder.filePath(file));
        if (!in.open(QIODevice::ReadOnly))
        {
            SkinError(QStringLiteral("cannot read %1").arg(in.fileName()));
            return false;
        }
        QString text = QString::fromUtf8(in.readAll());
        for (const auto& [role, color] : roles)
            text.replace(QLatin1Char('{') + QLatin1String(role) + QLatin1Char('}'), SkinHex(color));
        const QString target = output.filePath(QStringLiteral("xml/") + file);
        QFile out(target);
        if (!QDir().mkpath(QFileInfo(target).path()) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0)
        {
            SkinError(QStringLiteral("cannot write %1").arg(target));
            return false;
        }
    }
    return true;
}

// Each image into its file below the folder, PNG or, for an .ico name, a Windows icon.
bool SkinImages_Write(const QVector<SSkinImage>& images, const SUIPalette& palette, const QDir& output, bool names)
{
    for (const SSkinImage& image : images)
    {
        const QString target = output.filePath(image.path);
        const char* format = image.path.endsWith(QLatin1String(".ico")) ? "ICO" : "PNG";
        if (!QDir().mkpath(QFileInfo(target).path()) || !SkinImage_Draw(image, palette, names).save(target, format))
        {
            SkinError(QStringLiteral("cannot write %1").arg(target));
            return false;
        }
    }
    return true;
}

// The Qt front end's pictures: the list's, and no other picture left in the folder (the seeding
// copies the folder whole).
int SkinPictures_Run(const QStringList& arguments, bool names)
{
    QVector<SSkinImage> images;
    if (!SkinList_Read(arguments[0], images))
        return 1;
    const QDir output(arguments[1]);
    QSet<QString> listed;
    for (const SSkinImage& image : images)
        listed.insert(image.path);
    for (const QString& file : output.entryList({QStringLiteral("*.png"), QStringLiteral("*.ico")}, QDir::Files))
        if (!listed.contains(file) && !QFile::remove(output.filePath(file)))
        {
            SkinError(QStringLiteral("cannot remove %1").arg(output.filePath(file)));
            return 1;
        }
    return SkinImages_Write(images, UIPalette_of(1), output, names) ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    // Read before Qt starts: a line it does not take draws nothing.
    commandline::CCommandLine line({
        .program = "SkinPainter",
        .forms = {"<images.txt> <window templates folder> <style 1|2> <output folder> [--names]",
                  "--pictures <qt-images.txt> <output folder> [--names]"},
        .options = {{"pictures", "", "draw the Qt front end's pictures"},
                    {"names", "", "each image shows its name small in its top left corner"}},
        .fewest = 2,
        .most = 4,
        .about = "Draws the skin of a UI style at build time, or the Qt front end's pictures.",
    });
    if (!line.Read(argc, argv))
        return line.Status();
    const bool pictures = line.Has("pictures"), names = line.Has("names");
    if (line.Arguments().size() != (pictures ? 2u : 4u))
        return line.Refuse(pictures ? "--pictures takes the list and the output folder" : "four arguments are wanted");
    QStringList arguments;
    for (const std::string& argument : line.Arguments())
        arguments.append(QString::fromLocal8Bit(argument.c_str()));
    const int style = pictures ? 0 : arguments[2].toInt();
    if (!pictures && style != 1 && style != 2)
        return line.Refuse("the style is 1 or 2");
    // Drawn without a screen (the minimal platform with fonts frees what it made, unlike offscreen).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    QGuiApplication application(argc, argv);
    if (pictures)
        return SkinPictures_Run(arguments, names);
    QVector<SSkinImage> images;
    if (!SkinList_Read(arguments[0], images))
        return 1;
    const SUIPalette& palette = UIPalette_of(style);
    const QDir output(arguments[3]);
    if (!SkinImages_Write(images, palette, output, names))
        return 1;
    return SkinWindows_Write(arguments[1], palette, output) ? 0 : 1;
}
