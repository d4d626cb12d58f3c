#pragma once
// The static helpers the pages of the Qt front end share beyond the widget helpers: the
// single-instance check, standard message boxes with localised texts, colour-channel colours, the
// global font, image centring, the test-pattern print, the sensor combos, style sheets and the display
// texts of five small enumerations, the reader of typed numbers and the copy of a bus message's payload. Texts are passed as ids of the earlier string-table revision and
// looked up through LocalStringEarlierMap.
#include <cstdint>
#include <optional>
#include <string>

class QByteArray;
class QComboBox;
class QFont;
class QRectF;
class QSizeF;
class QString;
class QWidget;
struct SSensorParam;
struct SSensorParam_Key;
enum class EColorCode : int32_t;
enum class ECustomColorOperation : int32_t;
enum class ELoopMode : int32_t;
enum class EPrintElementStatus : int32_t;
enum class ESensorPositionType : int32_t;
enum class EWaveformMode : int32_t;

class TolvUIHelper
{
public:
    // "Tolvar_Unique_Name_" and the English name of the common basic settings' first MAC channel.
    static std::wstring InstanceName_Get();
    // False when another running instance uses the instance name: the user is told (an information
    // box without parent) and nothing else starts. True: go on; this process now holds the name.
    static bool Check_App_RunInSingletonMode();

    // Information boxes: the parent, an empty title, the text, one OK button.
    static void MsgBox(QWidget* parent, const std::wstring& text);
    static void MsgBox_Failure(QWidget* parent);
    static void MsgBox_Success(QWidget* parent);
    static void MsgBox_ParameterError(QWidget* parent);
    static void MsgBox_RestartApplication(QWidget* parent);
    static void MsgBox_RestartPrinter(QWidget* parent);

    // 0xAARRGGBB, opaque; a code without a display colour logs "ColorCode = " and gives 0.
    static unsigned int ColorCode_2_ColorValue(EColorCode code);
    // The font record of the basic options, field by field (its size in pixels).
    static QFont GlobalFont_Get();
    // Where to draw an image of that size into target: aspect kept, filling one direction, centred in
    // the other; the empty rectangle for an image of (near) zero area.
    static QRectF ImageDestRect_CenterDraw(const QSizeF& image, const QRectF& target);
    // The current configuration folder joined with "MeasureHeight_Style_1.xml"; false ("failure")
    // without the folder.
    static bool FileFullPath_MeasureHeight_Style_1_Get(std::wstring& path);
    // Queues the test pattern when the printer is Ready and no element waits; false otherwise.
    static bool Print_Pattern_Test();

    // The configured sensors as items: the display name, the index in the list as user data. A null box
    // is refused ("failure", false).
    static bool Sensor_All_2_ComboBox(QComboBox* box);
    // Makes the first sensor with that key current by its name (signals go out); no match, or a null box,
    // leaves the box as it was. True.
    static bool Sensor_DataParam_2_UI(const SSensorParam_Key& key, QComboBox* box);
    // The sensor whose index the current item carries; false ("failure", param untouched) for a null box,
    // no current item or an index outside the list.
    static bool Sensor_UI_2_DataParam(QComboBox* box, SSensorParam& param);

    static QString StyleSheet_QMenu();
    static QString StyleSheet_QPushButton();
    // Display texts; a value without one gives the empty text.
    static QString ToQString_ELoopMode(ELoopMode mode);
    static QString ToQString_EPrintElementStatus(EPrintElementStatus status);
    static QString ToQString_ESensorPositionType(ESensorPositionType type);
    static QString ToQString_ECustomColorOperation(ECustomColorOperation operation);
    static QString ToQString_EWaveformMode(EWaveformMode mode);

    // A number the operator typed (a register, a command code, a byte, a flag mask, a parameter): "0x"
    // or "0X" and one to eight hexadecimal digits, or with HexOrDecimal also one to ten decimal digits
    // up to 4294967295. Nothing else counts: no sign, blank, other character, or prefix without digits;
    // empty then.
    enum class ETypedNumber
    {
        Hex,
        HexOrDecimal
    };
    static std::optional<uint32_t> TypedNumber_Read(const std::string& text, ETypedNumber form);

    // A bus message's payload copied for the page's own thread (the bus keeps its bytes only for the
    // call): empty without data; a length beyond what a byte array holds is refused (empty, logged).
    static QByteArray BusPayload_Copy(const unsigned char* data, unsigned int length);
};
