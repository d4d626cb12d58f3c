#pragma once
// The initial-parameter file "InitParam.xml": the settings a machine needs to bring its axes up
// (per axis whether it has a motor, its origin, whether its origin sensor is used, its initialisation
// speed and acceleration and a few distances; six sensor polarities; three X codes; the distances of
// the simulated print), gathered from the settings store into nine records so that they can be
// exported to a file and imported from one as a whole. It does not talk to the boards.
//
// Export: File_2_Local, then Serialize with the chosen path. Import: Deserialize with the chosen
// path, then Local_2_File.
//
// The file is the operator's pick, so an import is checked whole before anything is stored: a path
// where nothing exists, a value that does not convert, or a value the machine does not accept
// (Local_Check) stores nothing and returns false. Otherwise every settings object concerned is changed
// in memory and its file written once; when a write fails, the objects are put back and the files
// already written are written again.
#include <string>

#include "BoostXmlSerialize_Base.h"
#include "SInitParam.h"

class Serialize_InitParam : public BoostXmlSerialize_Base
{
public:
    Serialize_InitParam() = default;
    Serialize_InitParam(const Serialize_InitParam&) = default;
    Serialize_InitParam& operator=(const Serialize_InitParam&) = default;
    ~Serialize_InitParam() override = default;

    // Gathers from the settings store in the order X, Y, Z, Tray, Wiper, Y2, then the sensor
    // polarities, the X codes and the simulated print. On machine index 17 the Y and Y2 origin
    // sensors and the Z motor are gathered as false; the Z rise and descent are truncated toward zero.
    // An axis whose motor parameter record is not stored, or whose Z rise or descent is not a finite
    // value within int, stops the gathering with "failure" and false; the axes before it stay gathered.
    bool File_2_Local();
    // Applies the records to the settings store and writes its files (see above); false when the check
    // refuses the records or a file cannot be written, and then the store is as it was.
    bool Local_2_File();
    // The import's check of the held records against what the store and the motion layer accept:
    // every speed above 0, every acceleration 0 or more, every origin position 0-2, every sensor
    // polarity 0-2, finite simulated-print distances, and each axis's motor parameter record (X 5,
    // Y 10, Z 17, Tray 14, Wiper 19, Y2 21) stored. The first value refused is named with its record
    // in the "failure" line.
    bool Local_Check() const;

    using BoostXmlSerialize_Base::Deserialize;
    // Reads a file the operator chose: a path where nothing exists is a failure (logged with the
    // path), unlike the object's own file, which may be absent. A file that fails to read leaves the
    // records as they were.
    bool Deserialize(const std::wstring& path);

    bool AllowAbsentFile() override { return true; }

protected:
    std::wstring XmlFileName() const override { return L"InitParam.xml"; }
    // Nodes in the order X, Y, Z, Wiper, Tray, Y2, Sensor, Other, SimulatePrint.
    bool Root_Write(boost::property_tree::ptree& root) const override;
    // A missing node keeps its record's values.
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    // What the apply changes in the store: copies of the records it touches.
    struct SStoreImage;

    bool File_2_Local_initParam_Motor_X();
    bool File_2_Local_initParam_Motor_Y();
    bool File_2_Local_initParam_Motor_Z();
    bool File_2_Local_initParam_Motor_Tray();
    bool File_2_Local_initParam_Motor_Wiper();
    bool File_2_Local_initParam_Motor_Y2();
    bool File_2_Local_initParam_Sensor();
    bool File_2_Local_initParam_Other();
    bool File_2_Local_simulatePrintParam();

    bool Local_2_File_initParam_Motor_X(SStoreImage& image) const;
    bool Local_2_File_initParam_Motor_Y(SStoreImage& image) const;
    bool Local_2_File_initParam_Motor_Z(SStoreImage& image) const;
    bool Local_2_File_initParam_Motor_Tray(SStoreImage& image) const;
    bool Local_2_File_initParam_Motor_Wiper(SStoreImage& image) const;
    bool Local_2_File_initParam_Motor_Y2(SStoreImage& image) const;
    bool Local_2_File_initParam_Sensor(SStoreImage& image) const;
    bool Local_2_File_initParam_Other(SStoreImage& image) const;
    bool Local_2_File_simulatePrintParam(SStoreImage& image) const;

    SInitParam_Motor_X m_initParam_Motor_X;
    SInitParam_Motor_Y m_initParam_Motor_Y;
    SInitParam_Motor_Z m_initParam_Motor_Z;
    SInitParam_Motor_Tray m_initParam_Motor_Tray;
    SInitParam_Motor_Wiper m_initParam_Motor_Wiper;
    SInitParam_Motor_Y2 m_initParam_Motor_Y2;
    SInitParam_Sensor m_initParam_Sensor;
    SInitParam_Other m_initParam_Other;
    SSimulatePrintParam m_simulatePrintParam;
};
