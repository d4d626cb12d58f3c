// The list of the skin's images and what each path says about its image: its state word, its words
// and its role. Later pages add lines to the list; a new name gets its role from the same rules.
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTextStream>

#include <algorithm>
#include <cstdio>

#include "SkinPainter.h"

void SkinError(const QString& text)
{
    std::fprintf(stderr, "SkinPainter: %s\n", text.toUtf8().constData());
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
        // PNG pictures, and the window icon as an .ico file.
        const bool pathOk = (image.path.endsWith(QLatin1String(".png")) || image.path.endsWith(QLatin1String(".ico"))) &&
                            !image.path.startsWith(QLatin1Char('/')) &&
                            !image.path.contains(QLatin1Char('\\')) && !image.path.split(QLatin1Char('/')).contains(QLatin1String(".."));
        if (size.size() != 2 || !pathOk || image.width < 1 || image.height < 1 || image.width > 4096 || image.height > 4096)
        {
            SkinError(QStringLiteral("%1:%2: expected \"Folder/Name.png WIDTHxHEIGHT\" (or .ico), got \"%3\"").arg(listPath).arg(number).arg(line));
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

namespace
{
// The state word is the last part of the stem (after "_") that names a state; "bk_normal_R" is the
// normal state of "bk_R".
ESkinState SkinState_Split(const QString& stem, QString& base)
{
    static const struct
    {
        const char* word;
        ESkinState state;
    } words[] = {
        {"normal", ESkinState::Normal},     {"hot", ESkinState::Hot},         {"hover", ESkinState::Hot},
        {"pushed", ESkinState::Pushed},     {"pressed", ESkinState::Pushed},  {"selected", ESkinState::Selected},
        {"disable", ESkinState::Disable},   {"disabled", ESkinState::Disable}, {"on", ESkinState::On},
        {"off", ESkinState::Off},           {"warning", ESkinState::Warning},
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

// "MotorInitAction_Hot" gives motor, init, action; "VScrollBar" gives v, scroll, bar.
QStringList SkinWords_of(const QString& text)
{
    QStringList words;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty())
            words << word.toLower();
        word.clear();
    };
    for (int i = 0; i < text.size(); ++i)
    {
        const QChar c = text[i];
        if (!c.isLetterOrNumber())
        {
            flush();
            continue;
        }
        const bool step = c.isUpper() && !word.isEmpty() &&
                          (word.back().isLower() || (i + 1 < text.size() && text[i + 1].isLower() && word.back().isUpper()));
        if (step)
            flush();
        word += c;
    }
    flush();
    return words;
}

bool SkinWords_Have(const QStringList& words, std::initializer_list<const char*> any)
{
    for (const char* w : any)
        if (words.contains(QLatin1String(w)))
            return true;
    return false;
}

// Backgrounds that their windows stretch whole (no nine-slice corners): flat, without a frame. The
// first word says which ground they are. Every other background is a framed panel.
const struct
{
    const char* path;
    bool raised;
} SkinGround_Table[] = {
    {"mainwnd/bk", false},     {"common/normalbk", false}, {"setting/bk", false},    {"advanced/bk", false},
    {"calibration/bk", false}, {"file_taskview/bk", false}, {"captionbar/bk", true}, {"toolbar/bk", true},
    {"hotparambar/bk", true},  {"common/popdlg/bk", true},  {"printtaskitem/bk", true},
};

ESkinRole SkinRole_Scroll(const SSkinName& n)
{
    const QString stem = n.stem.toLower();
    if (stem == QLatin1String("vscrollbar") || stem == QLatin1String("hscrollbar"))
        return ESkinRole::ScrollSheet;
    if (SkinWords_Have(n.words, {"thumb"}))
        return ESkinRole::ScrollThumb;
    if (SkinWords_Have(n.words, {"button1", "button2", "button", "arrow", "up", "down", "left", "right"}))
        return ESkinRole::ScrollButton;
    return ESkinRole::ScrollTrack;
}
} // namespace

SSkinName SkinName_of(const SSkinImage& image)
{
    SSkinName n;
    const QFileInfo info(image.path);
    n.folder = info.path();
    n.stem = info.completeBaseName();
    n.state = SkinState_Split(n.stem, n.base);
    n.words = SkinWords_of(n.base);
    n.glyph = SkinGlyph_of(n.words, n.glyphKnown);
    const QString lower = image.path.toLower();
    const QString key = (n.folder + QLatin1Char('/') + n.stem).toLower();
    const int small = std::min(image.width, image.height);
    const int large = std::max(image.width, image.height);
    const bool squareish = large <= 64 && large * 2 <= small * 3;

    if (lower.endsWith(QLatin1String(".ico")))
        n.role = ESkinRole::AppIcon;
    else if (n.stem.compare(QLatin1String("transbk"), Qt::CaseInsensitive) == 0)
        n.role = ESkinRole::Overlay;
    else if (lower.contains(QLatin1String("scrollbar")))
        n.role = SkinRole_Scroll(n);
    else if (SkinWords_Have(n.words, {"separator", "splitter"}))
        n.role = ESkinRole::Separator;
    else if (SkinWords_Have(n.words, {"logo"}) || n.folder.compare(QLatin1String("Logo"), Qt::CaseInsensitive) == 0)
        n.role = ESkinRole::Logo;
    else if (SkinWords_Have(n.words, {"radio"}))
        n.role = ESkinRole::RadioMark;
    // The check-style options' fore images ("S1_Fore_On", "S1_Fore_Off") are check boxes too.
    else if (SkinWords_Have(n.words, {"checkbox", "tick"}) ||
             (SkinWords_Have(n.words, {"fore"}) && (n.state == ESkinState::On || n.state == ESkinState::Off)))
        n.role = ESkinRole::CheckMark;
    else if (SkinWords_Have(n.words, {"slider"}))
        n.role = SkinWords_Have(n.words, {"thumb", "knob"}) ? ESkinRole::SliderThumb : ESkinRole::SliderTrack;
    else if (SkinWords_Have(n.words, {"combo", "dropdown", "arrow"}))
        n.role = ESkinRole::ComboArrow;
    else if (SkinWords_Have(n.words, {"preview"}) && SkinWords_Have(n.words, {"bk", "background"}))
        n.role = ESkinRole::Canvas;
    else if (SkinWords_Have(n.words, {"bk", "background"}))
    {
        n.role = n.state != ESkinState::None ? ESkinRole::StateShape : ESkinRole::Panel;
        for (const auto& ground : SkinGround_Table)
            if (key == QLatin1String(ground.path))
                n.role = ESkinRole::Ground;
    }
    else if (n.folder.compare(QLatin1String("CaptionBar"), Qt::CaseInsensitive) == 0 && n.state != ESkinState::None)
        n.role = ESkinRole::CaptionButton;
    else if (squareish && (n.glyphKnown || n.state != ESkinState::None || small <= 48))
        n.role = ESkinRole::Icon;
    return n;
}

// Whether a ground of the table is raised (bars, dialogs) or the window's own ground.
bool SkinGround_Raised(const SSkinName& name)
{
    const QString key = (name.folder + QLatin1Char('/') + name.stem).toLower();
    for (const auto& ground : SkinGround_Table)
        if (key == QLatin1String(ground.path))
            return ground.raised;
    return false;
}
