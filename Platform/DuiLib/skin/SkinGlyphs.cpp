// The icons' glyphs: which glyph a file name's words call for, and each glyph as a few strokes on a
// 24-unit grid, so that one drawing serves 16-pixel tree marks and 48-pixel toolbar icons alike.
#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <algorithm>
#include <cmath>

#include "SkinPainter.h"

namespace
{
// Earlier entries win: the specific words ("history", "clean") come before the general ones
// ("print", "setting") that a name may also hold. An entry of several words needs all of them.
const struct
{
    const char* words;
    ESkinGlyph glyph;
} SkinGlyph_Table[] = {
    {"history", ESkinGlyph::History},      {"log", ESkinGlyph::Log},
    {"manual clean", ESkinGlyph::Wrench},  {"clean", ESkinGlyph::Clean},
    {"spit", ESkinGlyph::Spit},            {"ink", ESkinGlyph::Ink},
    {"color", ESkinGlyph::Color},          {"colour", ESkinGlyph::Color},
    {"nozzle abandon", ESkinGlyph::NozzleOff}, {"nozzle", ESkinGlyph::Nozzle},
    {"waveform", ESkinGlyph::Wave},        {"wave", ESkinGlyph::Wave},
    {"voltage", ESkinGlyph::Voltage},      {"sensor", ESkinGlyph::Sensor},
    {"firmware", ESkinGlyph::Firmware},    {"upgrade", ESkinGlyph::Firmware},
    {"network", ESkinGlyph::Network},      {"usb", ESkinGlyph::Usb},
    {"warning", ESkinGlyph::Warning},      {"register", ESkinGlyph::Table},
    {"version", ESkinGlyph::Info},         {"info", ESkinGlyph::Info},
    {"about", ESkinGlyph::Info},           {"factory", ESkinGlyph::Factory},
    {"peripheral", ESkinGlyph::Plug},      {"verify", ESkinGlyph::Verify},
    {"bidirection", ESkinGlyph::Bidirection},
    // The Qt tool bar's origin commands, one mark per axis: the arrow runs along the axis it homes.
    {"goto origin x", ESkinGlyph::OriginX}, {"goto origin y", ESkinGlyph::OriginY},
    {"goto origin z", ESkinGlyph::OriginZ}, {"set as origin", ESkinGlyph::SetOrigin},
    {"origin", ESkinGlyph::Origin},
    {"step", ESkinGlyph::Step},            {"mechanical", ESkinGlyph::Wrench},
    {"head", ESkinGlyph::Head},            {"alignment", ESkinGlyph::Calibrate},
    {"calibration", ESkinGlyph::Calibrate}, {"calibrate", ESkinGlyph::Calibrate},
    {"motor", ESkinGlyph::Motor},          {"axis", ESkinGlyph::VArrows},
    {"z up", ESkinGlyph::ZUp},             {"z down", ESkinGlyph::ZDown},
    {"up y2", ESkinGlyph::ArrowUp2},       {"down y2", ESkinGlyph::ArrowDown2},
    {"up", ESkinGlyph::ArrowUp},           {"down", ESkinGlyph::ArrowDown},
    {"left", ESkinGlyph::ArrowLeft},       {"right", ESkinGlyph::ArrowRight},
    {"home", ESkinGlyph::Home},            {"add", ESkinGlyph::Plus},
    {"remove", ESkinGlyph::Minus},         {"print job", ESkinGlyph::Print},
    {"refresh", ESkinGlyph::Refresh},      {"media", ESkinGlyph::MediaEdge},
    {"custom function", ESkinGlyph::Dots},
    {"pause", ESkinGlyph::Pause},          {"stop", ESkinGlyph::Stop},
    {"cancel", ESkinGlyph::Stop},          {"resume", ESkinGlyph::Play},
    {"play", ESkinGlyph::Play},            {"start", ESkinGlyph::Play},
    {"close", ESkinGlyph::Close},          {"maximize", ESkinGlyph::Maximize},
    {"minimize", ESkinGlyph::Minimize},    {"reduce", ESkinGlyph::Restore},
    {"restore", ESkinGlyph::Restore},      {"desktop", ESkinGlyph::Desktop},
    {"drive", ESkinGlyph::Drive},          {"dir", ESkinGlyph::Folder},
    {"folder", ESkinGlyph::Folder},        {"expand", ESkinGlyph::ChevronRight},
    {"shrink", ESkinGlyph::ChevronDown},   {"collapse", ESkinGlyph::ChevronDown},
    {"show", ESkinGlyph::Eye},             {"hide", ESkinGlyph::Eye},
    {"fallowmere", ESkinGlyph::StatusDot}, {"status", ESkinGlyph::StatusDot},
    {"rip", ESkinGlyph::Image},            {"image", ESkinGlyph::Image},
    {"file", ESkinGlyph::File},            {"job", ESkinGlyph::File},
    {"config", ESkinGlyph::Gear},          {"setting", ESkinGlyph::Gear},
    {"settings", ESkinGlyph::Gear},        {"general", ESkinGlyph::Gear},
    {"other", ESkinGlyph::Dots},           {"advanced", ESkinGlyph::Advanced},
    {"adjust", ESkinGlyph::Advanced},      {"print", ESkinGlyph::Print},
};

QPolygonF GlyphPolygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

void GlyphArrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QLineF shaft(to, from);
    const double angle = std::atan2(shaft.dy(), shaft.dx());
    const double spread = 0.65;
    const double head = 5.5;
    p.drawPolyline(GlyphPolygon({to + QPointF(std::cos(angle + spread) * head, std::sin(angle + spread) * head), to,
                                 to + QPointF(std::cos(angle - spread) * head, std::sin(angle - spread) * head)}));
}

void GlyphDrop(QPainter& p, QPointF tip, double size, bool filled)
{
    QPainterPath drop;
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(size * 0.9, size * 0.9), tip + QPointF(size * 0.75, size * 1.75), tip + QPointF(0, size * 1.75));
    drop.cubicTo(tip + QPointF(-size * 0.75, size * 1.75), tip + QPointF(-size * 0.9, size * 0.9), tip);
    if (filled)
        p.fillPath(drop, p.pen().color());
    else
        p.drawPath(drop);
}

void GlyphGear(QPainter& p, QPointF c, double r)
{
    for (int i = 0; i < 8; ++i)
    {
        const double a = i * M_PI / 4;
        p.drawLine(c + QPointF(std::cos(a) * r, std::sin(a) * r), c + QPointF(std::cos(a) * (r + 3), std::sin(a) * (r + 3)));
    }
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.4, r * 0.4);
}

void GlyphPrinter(QPainter& p)
{
    p.drawRect(QRectF(7, 3, 10, 6));
    p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
    p.drawRect(QRectF(7, 14, 10, 7));
    p.drawPoint(QPointF(18, 12));
}

void GlyphNozzles(QPainter& p)
{
    p.drawRoundedRect(QRectF(4, 3, 16, 7), 1.5, 1.5);
    for (double x : {7.0, 12.0, 17.0})
        GlyphDrop(p, QPointF(x, 13), 2.6, true);
}

// An arrow head with its tip at tip, pointing along direction (a unit vector).
void GlyphHead(QPainter& p, QPointF tip, QPointF direction)
{
    const double angle = std::atan2(-direction.y(), -direction.x());
    const double spread = 0.65;
    const double head = 5.5;
    p.drawPolyline(GlyphPolygon({tip + QPointF(std::cos(angle + spread) * head, std::sin(angle + spread) * head), tip,
                                 tip + QPointF(std::cos(angle - spread) * head, std::sin(angle - spread) * head)}));
}

// The two axes meeting at the origin, bottom left.
void GlyphAxes(QPainter& p)
{
    p.drawPolyline(GlyphPolygon({{4, 3}, {4, 20}, {21, 20}}));
}

// A four-pointed spark.
void GlyphSpark(QPainter& p, QPointF c, double r)
{
    QPainterPath spark;
    spark.moveTo(c + QPointF(0, -r));
    spark.quadTo(c, c + QPointF(r, 0));
    spark.quadTo(c, c + QPointF(0, r));
    spark.quadTo(c, c + QPointF(-r, 0));
    spark.quadTo(c, c + QPointF(0, -r));
    p.fillPath(spark, p.pen().color());
}

void GlyphDraw(QPainter& p, ESkinGlyph glyph, const QColor& color)
{
    const auto fill = [&](const QPainterPath& path) { p.fillPath(path, color); };
    switch (glyph)
    {
    case ESkinGlyph::Print: GlyphPrinter(p); break;
    case ESkinGlyph::Pause:
        p.drawLine(QPointF(9, 5), QPointF(9, 19));
        p.drawLine(QPointF(15, 5), QPointF(15, 19));
        break;
    case ESkinGlyph::Stop:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
        p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
        break;
    case ESkinGlyph::Play:
    {
        QPainterPath play;
        play.addPolygon(GlyphPolygon({{8, 5}, {19, 12}, {8, 19}, {8, 5}}));
        p.drawPath(play);
        break;
    }
    case ESkinGlyph::Clean:
        GlyphSpark(p, QPointF(10, 13), 8);
        GlyphSpark(p, QPointF(18.5, 5.5), 3.5);
        GlyphSpark(p, QPointF(19, 18), 2.5);
        break;
    case ESkinGlyph::Ink: GlyphDrop(p, QPointF(12, 3), 6, false); p.drawArc(QRectF(8, 11, 6, 6), 180 * 16, 90 * 16); break;
    case ESkinGlyph::Spit:
        p.drawLine(QPointF(4, 4), QPointF(20, 4));
        GlyphDrop(p, QPointF(7.5, 8), 2.6, true);
        GlyphDrop(p, QPointF(16.5, 8), 2.6, true);
        GlyphDrop(p, QPointF(12, 14), 2.6, true);
        break;
    case ESkinGlyph::Motor:
        p.drawRoundedRect(QRectF(3, 7, 13, 10), 2, 2);
        p.drawLine(QPointF(16, 12), QPointF(21, 12));
        p.drawLine(QPointF(7, 7), QPointF(7, 17));
        p.drawLine(QPointF(11, 7), QPointF(11, 17));
        break;
    case ESkinGlyph::Calibrate:
        p.drawEllipse(QPointF(12, 12), 7, 7);
        p.drawEllipse(QPointF(12, 12), 2, 2);
        p.drawLine(QPointF(12, 2), QPointF(12, 6));
        p.drawLine(QPointF(12, 18), QPointF(12, 22));
        p.drawLine(QPointF(2, 12), QPointF(6, 12));
        p.drawLine(QPointF(18, 12), QPointF(22, 12));
        break;
    case ESkinGlyph::Gear: GlyphGear(p, QPointF(12, 12), 6); break;
    case ESkinGlyph::Firmware:
        p.drawRect(QRectF(6, 6, 12, 12));
        for (double v : {9.0, 12.0, 15.0})
        {
            p.drawLine(QPointF(v, 3), QPointF(v, 6));
            p.drawLine(QPointF(v, 18), QPointF(v, 21));
            p.drawLine(QPointF(3, v), QPointF(6, v));
            p.drawLine(QPointF(18, v), QPointF(21, v));
        }
        GlyphArrow(p, QPointF(12, 15.5), QPointF(12, 9));
        break;
    case ESkinGlyph::Network:
        p.drawRect(QRectF(9, 3, 6, 5));
        p.drawRect(QRectF(3, 16, 6, 5));
        p.drawRect(QRectF(15, 16, 6, 5));
        p.drawPolyline(GlyphPolygon({{6, 16}, {6, 12}, {18, 12}, {18, 16}}));
        p.drawLine(QPointF(12, 8), QPointF(12, 12));
        break;
    case ESkinGlyph::Usb:
        GlyphArrow(p, QPointF(12, 21), QPointF(12, 3));
        p.drawPolyline(GlyphPolygon({{12, 16}, {7, 12}, {7, 9}}));
        p.drawPolyline(GlyphPolygon({{12, 14}, {17, 10}, {17, 8}}));
        break;
    case ESkinGlyph::Warning:
    {
        QPainterPath triangle;
        triangle.addPolygon(GlyphPolygon({{12, 3}, {22, 20}, {2, 20}, {12, 3}}));
        p.drawPath(triangle);
        p.drawLine(QPointF(12, 9), QPointF(12, 14));
        p.drawPoint(QPointF(12, 17));
        break;
    }
    case ESkinGlyph::Advanced:
        for (const QPointF& knobAt : {QPointF(15, 6), QPointF(8, 12), QPointF(13, 18)})
        {
            const double x = knobAt.x();
            const double y = knobAt.y();
            p.drawLine(QPointF(3, y), QPointF(21, y));
            QPainterPath knob;
            knob.addEllipse(QPointF(x, y), 2.4, 2.4);
            fill(knob);
        }
        break;
    case ESkinGlyph::Folder:
        p.drawPolyline(GlyphPolygon({{3, 19}, {3, 5}, {9, 5}, {11, 8}, {21, 8}, {21, 19}, {3, 19}}));
        break;
    case ESkinGlyph::File:
        p.drawPolyline(GlyphPolygon({{6, 3}, {14, 3}, {19, 8}, {19, 21}, {6, 21}, {6, 3}}));
        p.drawPolyline(GlyphPolygon({{14, 3}, {14, 8}, {19, 8}}));
        break;
    case ESkinGlyph::Image:
        p.drawRoundedRect(QRectF(3, 5, 18, 14), 1.5, 1.5);
        p.drawPolyline(GlyphPolygon({{5, 17}, {10, 11}, {13, 14}, {16, 10}, {20, 15}}));
        p.drawEllipse(QPointF(8, 9), 1.3, 1.3);
        break;
    case ESkinGlyph::Plus:
        p.drawLine(QPointF(12, 4), QPointF(12, 20));
        p.drawLine(QPointF(4, 12), QPointF(20, 12));
        break;
    case ESkinGlyph::Home:
        p.drawPolyline(GlyphPolygon({{3, 12}, {12, 4}, {21, 12}}));
        p.drawPolyline(GlyphPolygon({{6, 10}, {6, 20}, {18, 20}, {18, 10}}));
        p.drawRect(QRectF(10, 14, 4, 6));
        break;
    case ESkinGlyph::ArrowUp: GlyphArrow(p, QPointF(12, 20), QPointF(12, 4)); break;
    case ESkinGlyph::ArrowDown: GlyphArrow(p, QPointF(12, 4), QPointF(12, 20)); break;
    case ESkinGlyph::ArrowLeft: GlyphArrow(p, QPointF(20, 12), QPointF(4, 12)); break;
    case ESkinGlyph::ArrowRight: GlyphArrow(p, QPointF(4, 12), QPointF(20, 12)); break;
    case ESkinGlyph::ZUp:
        p.drawLine(QPointF(4, 4), QPointF(20, 4));
        GlyphArrow(p, QPointF(12, 21), QPointF(12, 8));
        break;
    case ESkinGlyph::ZDown:
        p.drawLine(QPointF(4, 20), QPointF(20, 20));
        GlyphArrow(p, QPointF(12, 3), QPointF(12, 16));
        break;
    case ESkinGlyph::VArrows:
        GlyphArrow(p, QPointF(8, 12), QPointF(8, 3));
        GlyphArrow(p, QPointF(8, 12), QPointF(8, 21));
        p.drawLine(QPointF(13, 12), QPointF(21, 12));
        break;
    case ESkinGlyph::Nozzle: GlyphNozzles(p); break;
    case ESkinGlyph::NozzleOff:
        GlyphNozzles(p);
        p.drawLine(QPointF(3, 21), QPointF(21, 3));
        break;
    case ESkinGlyph::Table:
        p.drawRect(QRectF(3, 4, 18, 16));
        p.drawLine(QPointF(3, 9), QPointF(21, 9));
        p.drawLine(QPointF(3, 14.5), QPointF(21, 14.5));
        p.drawLine(QPointF(10, 4), QPointF(10, 20));
        break;
    case ESkinGlyph::Info:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(12, 11), QPointF(12, 17));
        p.drawPoint(QPointF(12, 7.5));
        break;
    case ESkinGlyph::Wave:
    {
        QPainterPath wave;
        wave.moveTo(2, 12);
        wave.cubicTo(5, 2, 9, 2, 12, 12);
        wave.cubicTo(15, 22, 19, 22, 22, 12);
        p.drawPath(wave);
        break;
    }
    case ESkinGlyph::Factory:
        p.drawPolyline(GlyphPolygon({{3, 21}, {3, 11}, {9, 14}, {9, 11}, {15, 14}, {15, 4}, {20, 4}, {20, 21}, {3, 21}}));
        break;
    case ESkinGlyph::Verify:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawPolyline(GlyphPolygon({{7.5, 12.5}, {10.5, 15.5}, {16.5, 9}}));
        break;
    case ESkinGlyph::Plug:
        p.drawLine(QPointF(9, 3), QPointF(9, 8));
        p.drawLine(QPointF(15, 3), QPointF(15, 8));
        p.drawRoundedRect(QRectF(6, 8, 12, 7), 2, 2);
        p.drawLine(QPointF(12, 15), QPointF(12, 21));
        break;
    case ESkinGlyph::Step:
        p.drawPolyline(GlyphPolygon({{3, 20}, {9, 20}, {9, 14}, {15, 14}, {15, 8}, {21, 8}}));
        break;
    case ESkinGlyph::Bidirection:
        GlyphArrow(p, QPointF(12, 8), QPointF(21, 8));
        GlyphArrow(p, QPointF(12, 16), QPointF(3, 16));
        p.drawLine(QPointF(3, 8), QPointF(12, 8));
        p.drawLine(QPointF(12, 16), QPointF(21, 16));
        break;
    case ESkinGlyph::Color:
        p.drawEllipse(QPointF(12, 8.5), 5.5, 5.5);
        p.drawEllipse(QPointF(8.5, 15), 5.5, 5.5);
        p.drawEllipse(QPointF(15.5, 15), 5.5, 5.5);
        break;
    case ESkinGlyph::Head:
        p.drawRoundedRect(QRectF(7, 3, 10, 13), 1.5, 1.5);
        for (double y : {19.0, 21.5})
            for (double x : {9.0, 12.0, 15.0})
                p.drawPoint(QPointF(x, y));
        break;
    case ESkinGlyph::Wrench:
        p.drawLine(QPointF(5, 19), QPointF(13, 11));
        p.drawArc(QRectF(11, 3, 10, 10), 200 * 16, 250 * 16);
        break;
    case ESkinGlyph::Origin:
        p.drawPolyline(GlyphPolygon({{4, 4}, {4, 20}, {20, 20}}));
        p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
        break;
    case ESkinGlyph::Voltage:
    {
        QPainterPath bolt;
        bolt.addPolygon(GlyphPolygon({{14, 2}, {6, 13}, {11.5, 13}, {10, 22}, {18, 10}, {12.5, 10}, {14, 2}}));
        p.drawPath(bolt);
        break;
    }
    case ESkinGlyph::Sensor:
        p.drawEllipse(QPointF(12, 12), 2, 2);
        p.drawArc(QRectF(6, 6, 12, 12), -45 * 16, 90 * 16);
        p.drawArc(QRectF(6, 6, 12, 12), 135 * 16, 90 * 16);
        p.drawArc(QRectF(2, 2, 20, 20), -45 * 16, 90 * 16);
        p.drawArc(QRectF(2, 2, 20, 20), 135 * 16, 90 * 16);
        break;
    case ESkinGlyph::History:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawPolyline(GlyphPolygon({{12, 7}, {12, 12}, {16, 14}}));
        break;
    case ESkinGlyph::Log:
        p.drawRoundedRect(QRectF(5, 3, 14, 18), 1.5, 1.5);
        for (double y : {8.0, 12.0, 16.0})
            p.drawLine(QPointF(8, y), QPointF(16, y));
        break;
    case ESkinGlyph::Close:
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case ESkinGlyph::Maximize: p.drawRect(QRectF(5, 5, 14, 14)); break;
    case ESkinGlyph::Minimize: p.drawLine(QPointF(5, 17), QPointF(19, 17)); break;
    case ESkinGlyph::Restore:
        p.drawRect(QRectF(5, 9, 10, 10));
        p.drawPolyline(GlyphPolygon({{9, 9}, {9, 5}, {19, 5}, {19, 15}, {15, 15}}));
        break;
    case ESkinGlyph::Desktop:
        p.drawRoundedRect(QRectF(3, 4, 18, 12), 1.5, 1.5);
        p.drawLine(QPointF(12, 16), QPointF(12, 20));
        p.drawLine(QPointF(8, 20), QPointF(16, 20));
        break;
    case ESkinGlyph::Drive:
        p.drawRoundedRect(QRectF(3, 8, 18, 9), 2, 2);
        p.drawPoint(QPointF(17, 12.5));
        break;
    case ESkinGlyph::ChevronRight: p.drawPolyline(GlyphPolygon({{9, 5}, {16, 12}, {9, 19}})); break;
    case ESkinGlyph::ChevronDown: p.drawPolyline(GlyphPolygon({{5, 9}, {12, 16}, {19, 9}})); break;
    case ESkinGlyph::Eye:
    {
        QPainterPath eye;
        eye.moveTo(2, 12);
        eye.quadTo(12, 2, 22, 12);
        eye.quadTo(12, 22, 2, 12);
        p.drawPath(eye);
        p.drawEllipse(QPointF(12, 12), 3, 3);
        break;
    }
    case ESkinGlyph::StatusDot:
    {
        // A status light: the lit dot and a faint halo.
        QColor halo = color;
        halo.setAlphaF(0.35);
        p.setPen(QPen(halo, 2.5));
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        QPainterPath dot;
        dot.addEllipse(QPointF(12, 12), 5.5, 5.5);
        fill(dot);
        break;
    }
    case ESkinGlyph::Dots:
        for (double x : {6.0, 12.0, 18.0})
        {
            QPainterPath dot;
            dot.addEllipse(QPointF(x, 12), 2, 2);
            fill(dot);
        }
        break;
    case ESkinGlyph::Minus: p.drawLine(QPointF(4, 12), QPointF(20, 12)); break;
    case ESkinGlyph::Refresh:
    {
        // Three quarters of a circle from its top round to its right, the head there pointing on up.
        const QPointF c(12, 12.5);
        const double r = 7.5;
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90 * 16, 270 * 16);
        GlyphHead(p, c + QPointF(r, -1), QPointF(0, -1));
        break;
    }
    case ESkinGlyph::MediaEdge:
        // The sheet on the table and the sensor's beam finding its left edge.
        p.drawRect(QRectF(11, 4, 10, 16));
        GlyphArrow(p, QPointF(2, 12), QPointF(8.5, 12));
        break;
    case ESkinGlyph::OriginX:
        GlyphAxes(p);
        GlyphArrow(p, QPointF(20, 14), QPointF(8, 14));
        break;
    case ESkinGlyph::OriginY:
        GlyphAxes(p);
        GlyphArrow(p, QPointF(10, 4), QPointF(10, 16));
        break;
    case ESkinGlyph::OriginZ:
        GlyphAxes(p);
        GlyphArrow(p, QPointF(20, 4), QPointF(9, 15));
        break;
    case ESkinGlyph::SetOrigin:
        // The axes and the cross hair of the position taken as the origin.
        GlyphAxes(p);
        p.drawEllipse(QPointF(13.5, 10.5), 3.5, 3.5);
        p.drawLine(QPointF(13.5, 4), QPointF(13.5, 6.5));
        p.drawLine(QPointF(13.5, 14.5), QPointF(13.5, 17));
        p.drawLine(QPointF(7, 10.5), QPointF(9.5, 10.5));
        p.drawLine(QPointF(17.5, 10.5), QPointF(20, 10.5));
        break;
    case ESkinGlyph::ArrowUp2:
        GlyphArrow(p, QPointF(8, 20), QPointF(8, 4));
        GlyphArrow(p, QPointF(16, 20), QPointF(16, 4));
        break;
    case ESkinGlyph::ArrowDown2:
        GlyphArrow(p, QPointF(8, 4), QPointF(8, 20));
        GlyphArrow(p, QPointF(16, 4), QPointF(16, 20));
        break;
    case ESkinGlyph::Neutral:
        // A name the table does not know: a quiet rounded square with a centre dot.
        p.drawRoundedRect(QRectF(5, 5, 14, 14), 3, 3);
        p.drawPoint(QPointF(12, 12));
        break;
    }
}
} // namespace

ESkinGlyph SkinGlyph_of(const QStringList& words, bool& known)
{
    for (const auto& entry : SkinGlyph_Table)
    {
        bool all = true;
        for (const QString& word : QString::fromLatin1(entry.words).split(QLatin1Char(' ')))
            all = all && words.contains(word);
        if (all)
        {
            known = true;
            return entry.glyph;
        }
    }
    known = false;
    return ESkinGlyph::Neutral;
}

void SkinGlyph_Draw(QPainter& painter, ESkinGlyph glyph, const QRectF& box, const QColor& color)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 24.0, box.height() / 24.0);
    // The stroke keeps about 1.5 pixels at 16 pixels and grows slower than the icon.
    const double pixels = std::max(1.3, std::min(3.0, box.width() / 12.0));
    QPen pen(color, pixels * 24.0 / box.width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    GlyphDraw(painter, glyph, color);
    painter.restore();
}
