# The calibration window and its section pages.
# The window, nozzle check, calibration settings, test print and the line pages.
list(APPEND LUMBREL_AREA_SOURCES)
# The horizontal calibrations, the mechanical calibrations and the Z-axis resolution.
list(APPEND LUMBREL_AREA_SOURCES)
# Head overlap, colour position and the step calibrations.
list(APPEND LUMBREL_AREA_SOURCES)
