#include "TolvUIHelper.h"

#include <QByteArray>
#include <QComboBox>
#include <QFont>
#include <QMessageBox>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>

#include "CCustomBoostLog.h"
#include "CGavrossin.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_SensorConfig.h"
#include "EColorCode.h"
#include "ELoopMode.h"
#include "EPrintElementStatus.h"
#include "EPrintType.h"
#include "ESensorPositionType.h"
#include "EWaveformMode.h"
#include "EnumHelper.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Kelmarsh.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelText.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"

namespace
{
void TolvUi_Box(QWidget* parent, const std::wstring& text)
{
    QMessageBox::information(parent, QString(), QString::fromStdWString(text), QMessageBox::Ok);
}

// Nearest integer, halves away from zero, in single precision.
float TolvUi_Round(float value)
{
    return std::round(value);
}
} // namespace

std::wstring TolvUIHelper::InstanceName_Get()
{
    return L"Tolvar_Unique_Name_" + EnumHelper::Enum2WString_Eng(Fendrake::CommonBasic().CommonData().mac_first_channel);
}

bool TolvUIHelper::Check_App_RunInSingletonMode()
{
    KLOG_SCOPE();
    if (!CGavrossin::exist_previous_instance(InstanceName_Get()))
        return true;
    QMessageBox::information(nullptr, QString(), QString::fromStdWString(LocalStringEarlierMap::StringConnect({315, 63, 328, 19})), QMessageBox::Ok);
    return false;
}

void TolvUIHelper::MsgBox(QWidget* parent, const std::wstring& text)
{
    TolvUi_Box(parent, text);
}

void TolvUIHelper::MsgBox_Failure(QWidget* parent)
{
    TolvUi_Box(parent, LocalStringEarlierMap::StringResource(148));
}

void TolvUIHelper::MsgBox_Success(QWidget* parent)
{
    TolvUi_Box(parent, LocalStringEarlierMap::StringResource(412));
}

void TolvUIHelper::MsgBox_ParameterError(QWidget* parent)
{
    TolvUi_Box(parent, LocalStringEarlierMap::StringConnect({301, 138}));
}

void TolvUIHelper::MsgBox_RestartApplication(QWidget* parent)
{
    TolvUi_Box(parent, LocalStringEarlierMap::StringConnect({315, 359, 19}));
}

void TolvUIHelper::MsgBox_RestartPrinter(QWidget* parent)
{
    TolvUi_Box(parent, LocalStringEarlierMap::StringConnect({315, 359, 337}));
}

unsigned int TolvUIHelper::ColorCode_2_ColorValue(EColorCode code)
{
    KLOG_SCOPE();
    unsigned int rgb = 0;
    switch (code)
    {
    case EColorCode::K: rgb = 0x000000; break;
    case EColorCode::C: rgb = 0x00FFFF; break;
    case EColorCode::M: rgb = 0xFF00FF; break;
    case EColorCode::Y: rgb = 0xFFFF00; break;
    case EColorCode::Lk: rgb = 0x778899; break;
    case EColorCode::Lc: rgb = 0xE0FFFF; break;
    case EColorCode::Lm: rgb = 0xFFB6C1; break;
    case EColorCode::Ly: rgb = 0xFFFFE0; break;
    case EColorCode::R: rgb = 0xFF0000; break;
    case EColorCode::G: rgb = 0x008000; break;
    case EColorCode::B: rgb = 0x0000FF; break;
    case EColorCode::W: rgb = 0xFFFFFF; break;
    case EColorCode::V: rgb = 0xD3D3D3; break;
    case EColorCode::Or: rgb = 0xFFA500; break;
    case EColorCode::Gr: rgb = 0x808080; break;
    case EColorCode::Sp1:
    case EColorCode::Sp2:
    case EColorCode::Sp3:
    case EColorCode::Sp4:
    case EColorCode::Sp5:
    case EColorCode::Sp6:
    case EColorCode::Sp7:
    case EColorCode::Sp8:
    case EColorCode::Sp9: rgb = 0xFFFFFF; break;
    default:
        KLOG(Error) << "ColorCode = " << static_cast<int32_t>(code);
        return 0;
    }
    return 0xFF000000u | rgb;
}

QFont TolvUIHelper::GlobalFont_Get()
{
    const CSerialize_OptionBasic::SFontParam param = Kelmarsh::OptionBasic().FontParam_Get();
    const QString family = QString::fromStdWString(param.fontName);
    // A family this workstation has no face of still renders.
    StaticHelper_QT::FontFamily_Substitute(family);
    QFont font;
    font.setFamily(family);
    font.setStyleName(QString::fromStdWString(param.styleName));
    font.setPixelSize(param.size);
    font.setBold(param.bold);
    font.setItalic(param.italic);
    font.setUnderline(param.underline);
    font.setOverline(param.overline);
    font.setStrikeOut(param.strikeOut);
    return font;
}

QRectF TolvUIHelper::ImageDestRect_CenterDraw(const QSizeF& image, const QRectF& target)
{
    const auto imageWidth = static_cast<float>(image.width());
    const auto imageHeight = static_cast<float>(image.height());
    if (imageWidth * imageHeight <= 0.01f)
        return QRectF(0, 0, 0, 0);
    const auto targetWidth = static_cast<float>(target.width());
    const auto targetHeight = static_cast<float>(target.height());
    const float sx = std::fabs(imageWidth) > 0.01f ? targetWidth / imageWidth : 0.0f;
    const float sy = std::fabs(imageHeight) > 0.01f ? targetHeight / imageHeight : 0.0f;
    float x = static_cast<float>(target.x());
    float y = static_cast<float>(target.y());
    float width = targetWidth;
    float height = targetHeight;
    if (sx > 0.0f && sy > 0.0f)
    {
        if (sx > sy)
        {
            width = TolvUi_Round(imageWidth * sy);
            height = TolvUi_Round(imageHeight * sy);
            x = static_cast<float>(target.x()) + (targetWidth - width) * 0.5f;
        }
        else
        {
            width = TolvUi_Round(imageWidth * sx);
            height = TolvUi_Round(imageHeight * sx);
            y = static_cast<float>(target.y()) + (targetHeight - height) * 0.5f;
        }
    }
    return QRectF(x, y, width, height);
}

bool TolvUIHelper::FileFullPath_MeasureHeight_Style_1_Get(std::wstring& path)
{
    KLOG_SCOPE();
    std::wstring folder;
    if (!GC_Helper::CurrentConfigFolderPath_Get(folder))
    {
        KLOG(Error) << "failure";
        return false;
    }
    path = FileHelper::wide_path_get(FileHelper::fs_path(folder) / "MeasureHeight_Style_1.xml");
    return true;
}

bool TolvUIHelper::Print_Pattern_Test()
{
    KLOG_SCOPE();
    PrintQueueManager_Base& queue = Osmiral::PrintQueueManager_get();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready || queue.PrintElement_Exist(0))
        return false;
    const bool queued = queue.PrintPattern(EPrintType::Pattern_Test);
    if (!queued)
        KLOG(Error) << "failure";
    return queued;
}

bool TolvUIHelper::Sensor_All_2_ComboBox(QComboBox* box)
{
    KLOG_SCOPE();
    if (box == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    box->clear();
    const std::vector<SSensorParam>& sensors = GC_Helper::SensorConfig().SensorParam_list();
    for (size_t i = 0; i < sensors.size(); ++i)
        box->addItem(QString::fromStdWString(sensors[i].displayName), QVariant(static_cast<int>(i)));
    return true;
}

bool TolvUIHelper::Sensor_DataParam_2_UI(const SSensorParam_Key& key, QComboBox* box)
{
    if (box == nullptr)
        return true;
    for (const SSensorParam& sensor : GC_Helper::SensorConfig().SensorParam_list())
    {
        if (sensor.key == key)
        {
            box->setCurrentText(QString::fromStdWString(sensor.displayName));
            break;
        }
    }
    return true;
}

bool TolvUIHelper::Sensor_UI_2_DataParam(QComboBox* box, SSensorParam& param)
{
    KLOG_SCOPE();
    const std::vector<SSensorParam>& sensors = GC_Helper::SensorConfig().SensorParam_list();
    bool isIndex = false;
    const int index = box != nullptr ? box->currentData().toInt(&isIndex) : -1;
    if (!isIndex || index < 0 || static_cast<size_t>(index) >= sensors.size())
    {
        KLOG(Error) << "failure";
        return false;
    }
    param = sensors[static_cast<size_t>(index)];
    return true;
}

QString TolvUIHelper::StyleSheet_QMenu()
{
    return StaticHelper_QT::StyleSheet_QMenu();
}

QString TolvUIHelper::StyleSheet_QPushButton()
{
    return StaticHelper_QT::StyleSheet_QPushButton();
}

QString TolvUIHelper::ToQString_ELoopMode(ELoopMode mode)
{
    switch (static_cast<int32_t>(mode))
    {
    case 0: return LumbrelText::Text(280);
    case 1: return LumbrelText::Text(281);
    case 2: return LumbrelText::Text(368);
    case 3: return LumbrelText::Text(367);
    default: return QString();
    }
}

QString TolvUIHelper::ToQString_EPrintElementStatus(EPrintElementStatus status)
{
    switch (static_cast<int32_t>(status))
    {
    case 0: return LumbrelText::Text(280);
    case 1: return LumbrelText::Text(193);
    case 2: return LumbrelText::Text(465);
    case 3: return LumbrelText::Text(339);
    default: return QString();
    }
}

QString TolvUIHelper::ToQString_ESensorPositionType(ESensorPositionType type)
{
    switch (static_cast<int32_t>(type))
    {
    case 0: return LumbrelText::Text(280);
    case 1: return LumbrelText::Text(292);
    case 2: return LumbrelText::Text(129);
    default: return QString();
    }
}

QString TolvUIHelper::ToQString_ECustomColorOperation(ECustomColorOperation operation)
{
    const bool english = Kelmarsh::NoneImportProperty().LanguageType_Get() == ELanguageType::English;
    switch (static_cast<int32_t>(operation))
    {
    case 0: return LumbrelText::Text(280);
    case 1: return LumbrelText::Text(16);
    case 2: return english ? QStringLiteral("Union Set") : QString::fromUtf8("并集");
    case 3: return LumbrelText::Text(216);
    case 4: return english ? QStringLiteral("Negation") : QString::fromUtf8("取反");
    default: return QString();
    }
}

QString TolvUIHelper::ToQString_EWaveformMode(EWaveformMode mode)
{
    const auto value = static_cast<int32_t>(mode);
    if (value == 0)
        return LumbrelText::Text(280);
    if (value >= 1 && value <= 7)
        return QStringLiteral("_0%1").arg(value);
    if (value == 9)
        return LumbrelText::Text(85);
    return QString();
}

std::optional<uint32_t> TolvUIHelper::TypedNumber_Read(const std::string& text, ETypedNumber form)
{
    const bool hex = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    if (!hex && form != ETypedNumber::HexOrDecimal)
        return std::nullopt;
    const size_t most = hex ? 8 : 10;
    const auto isDigit = [hex](char c) {
        const auto u = static_cast<unsigned char>(c);
        return hex ? std::isxdigit(u) != 0 : std::isdigit(u) != 0;
    };
    if (digits.empty() || digits.size() > most || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    const unsigned long long value = std::stoull(digits, nullptr, hex ? 16 : 10);
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

QByteArray TolvUIHelper::BusPayload_Copy(const unsigned char* data, unsigned int length)
{
    if (data == nullptr || length == 0)
        return QByteArray();
    if (length > static_cast<unsigned int>(std::numeric_limits<int>::max()))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: a bus payload of " << length << " bytes";
        return QByteArray();
    }
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(length));
}
