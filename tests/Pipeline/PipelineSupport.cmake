# The pipeline harness library (test code, never linked by a deliverable), shared by the tests, the
# program print_to_emulator and the benchmark, which print through the RIP-job print processes; a
# benchmark-only build includes it from bench/Pipeline, a build without tests from the top level (for
# the seeding program scripts/run calls).
set(PIPELINE_DIR ${PROJECT_SOURCE_DIR}/tests/Pipeline)
# The Qt front end's pictures that the seeding copies (none in a build without the Qt front end); the
# standard library only, so that the seeding program links no project library.
add_library(PipelinePictures STATIC ${PIPELINE_DIR}/PipelinePictures.cpp)
target_include_directories(PipelinePictures PUBLIC ${PIPELINE_DIR})
target_compile_definitions(PipelinePictures PRIVATE PRINTER_QT_IMAGES="${PRINTER_QT_IMAGES_ROOT}")
add_library(PipelineSupport STATIC ${PIPELINE_DIR}/PipelineMachine.cpp ${PIPELINE_DIR}/PipelineDriver.cpp
  ${PIPELINE_DIR}/PipelineDecoder.cpp ${PIPELINE_DIR}/PipelinePrinter.cpp ${PIPELINE_DIR}/PipelineQueue.cpp
  ${PIPELINE_DIR}/PipelineSeed.cpp ${PIPELINE_DIR}/PipelineHotFolder.cpp ${PIPELINE_DIR}/PipelineHotFolderNames.cpp
  ${PIPELINE_DIR}/PipelineNetwork.cpp ${PIPELINE_DIR}/PipelineGiveUp.cpp)
target_include_directories(PipelineSupport PUBLIC ${PIPELINE_DIR})
target_link_libraries(PipelineSupport PUBLIC Marrowby Pemberlin Osmiral Mirrowen Ashcombe Orsolet Vandrel Wolverd Quintara Umbrisk Tarnovel Tessaline Fallowmere Dravik Ferrand
  Ulvane CyAPI Brisquet Strathen Gorlestan Emulator Belcaster Ebbardin Ostraval Ravenholt Jastrel Salvane Corisand
  Pirenza Quorvel Veydrin Wendlecot Fendrake Kelmarsh Brannoch Kestrane Tiberon Boost::headers PipelinePictures)
# The seeding of a start folder: the default USB machine's profile, the seeded machine over it and the
# sample job (scripts/run's run/, and the tests that print the sample job as a newcomer does).
# The program links no project library but the command-line reader, which links none: those begin
# their log in the working folder at load, and a seeding writes only below the folder it is given. The settings are written by the inner program, which
# it starts inside the new folder.
add_executable(seed_start_folder_inner ${PIPELINE_DIR}/seed_start_folder_inner.cpp)
target_link_libraries(seed_start_folder_inner PRIVATE PipelineSupport)
add_executable(seed_start_folder ${PIPELINE_DIR}/seed_start_folder.cpp)
target_link_libraries(seed_start_folder PRIVATE PipelinePictures CommandLine)
target_compile_definitions(seed_start_folder PRIVATE
  PRINTER_SEED_PROFILE="${PROJECT_SOURCE_DIR}/tests/fixtures/machines/usb3-default")
add_dependencies(seed_start_folder seed_start_folder_inner)
if(TARGET QtImages)
  add_dependencies(seed_start_folder QtImages)
endif()
