#pragma once
// The skin's build-time drawing program: what its three files share. SkinList.cpp reads the list and
// tells each image's role from its path, SkinGlyphs.cpp draws the icons' glyphs, SkinPainter.cpp
// draws each role in the colours of the style's palette.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QColor>

class QPainter;
class QRectF;

// One line of images.txt.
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
    Warning,
};

enum class ESkinRole
{
    Surface,       // a role that cannot be told: a plain framed surface
    Ground,        // a flat window or page background
    Panel,         // a framed panel background, drawn for nine-slice corners of 4 and more
    Overlay,       // the dimming layer behind pop-up panels
    StateShape,    // a button, option or tab background in one of its states
    CaptionButton, // a glyph on a button ground of the caption bar
    Icon,          // a glyph on a transparent ground
    CheckMark,     // the box of a check box or check-style option
    RadioMark,
    ComboArrow,
    ScrollSheet,   // the default scroll bars' sheet of track and thumbs
    ScrollTrack,
    ScrollThumb,
    ScrollButton,
    SliderTrack,
    SliderThumb,
    Separator,
    Logo,
    Canvas,        // the ground a job's preview is drawn over
    AppIcon,       // the programs' window icon (an .ico file)
};

enum class ESkinGlyph
{
    Neutral, Print, Pause, Stop, Play, Clean, Ink, Spit, Motor, Calibrate, Gear, Firmware, Network, Usb,
    Warning, Advanced, Folder, File, Image, Plus, Home, ArrowUp, ArrowDown, ArrowLeft, ArrowRight, ZUp,
    ZDown, VArrows, Nozzle, NozzleOff, Table, Info, Wave, Factory, Verify, Plug, Step, Bidirection, Color,
    Head, Wrench, Origin, Voltage, Sensor, History, Log, Close, Maximize, Minimize, Restore, Desktop, Drive,
    ChevronRight, ChevronDown, Eye, StatusDot, Dots, Minus, Refresh, MediaEdge, OriginX, OriginY, OriginZ,
    SetOrigin, ArrowUp2, ArrowDown2,
};

// What the path says: folder, file stem, the stem without its state word, its words in lower case
// (split at "_" and at lower-to-upper case steps), the state and the role.
struct SSkinName
{
    QString folder;
    QString stem;
    QString base;
    QStringList words;
    ESkinState state = ESkinState::None;
    ESkinRole role = ESkinRole::Surface;
    ESkinGlyph glyph = ESkinGlyph::Neutral;
    bool glyphKnown = false;
};

bool SkinList_Read(const QString& listPath, QVector<SSkinImage>& images);
SSkinName SkinName_of(const SSkinImage& image);
// Whether a flat ground is a raised one (bars, dialogs) rather than the window's own ground.
bool SkinGround_Raised(const SSkinName& name);
void SkinError(const QString& text);

// The glyph the words name (the first entry of the table that all of whose words occur); known is
// false and the neutral glyph given when none does.
ESkinGlyph SkinGlyph_of(const QStringList& words, bool& known);
// Draws the glyph into box (a square) with the pen and fill colour given.
void SkinGlyph_Draw(QPainter& painter, ESkinGlyph glyph, const QRectF& box, const QColor& color);
