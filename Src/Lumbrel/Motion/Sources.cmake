# The motion pages of the Qt front end: axis, motor, origin, gear-ratio and sensor pages, the media position
# page and height measuring dialog, the motion-test and peripheral check windows.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AxisParam_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MotorOriginProperty_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MotorSettingControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MotorMove_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MotorSensor_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintStartSignal_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeneralSensorConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GearRatio_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SensorStatus_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmergencyStop_Sensor_X_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SensorStatusCollection_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutoMediaPositionControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeasureHeightControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/X_PositionAfterPrint_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Drive_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DriveCollection_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PeripheralVerify_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MotorVerify_Control.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Osmiral Tarnovel Brisquet Brannoch Umbrisk Dravik)
