# The pipeline harness library (test code, never linked by a deliverable), shared by the tests, the
# program print_to_emulator and the benchmark, which print through the RIP-job print processes; a
# benchmark-only build includes it from bench/Pipeline, a build without tests from the top level (for
# the seeding program scripts/run calls).
set(PIPELINE_DIR ${PROJECT_SOURCE_DIR}/tests/Pipeline)
add_library(PipelineSupport STATIC ${PIPELINE_DIR}/PipelineMachine.cpp ${PIPELINE_DIR}/PipelineDriver.cpp
  ${PIPELINE_DIR}/PipelineDecoder.cpp ${PIPELINE_DIR}/PipelinePrinter.cpp ${PIPELINE_DIR}/PipelineQueue.cpp
  ${PIPELINE_DIR}/PipelineSeed.cpp ${PIPELINE_DIR}/PipelinePictures.cpp ${PIPELINE_DIR}/PipelineHotFolder.cpp ${PIPELINE_DIR}/PipelineHotFolderNames.cpp
  ${PIPELINE_DIR}/PipelineNetwork.cpp)
target_include_directories(PipelineSupport PUBLIC ${PIPELINE_DIR})
target_link_libraries(PipelineSupport PUBLIC Marrowby Sorbanel Osmiral Mirrowen Ashcombe Orsolet Vandrel Wolverd Quintara Umbrisk Tarnovel Tessaline Fallowmere Dravik Ferrand
  Ulvane CyAPI Brisquet Strathen Gorlestan Emulator Belcaster Ebbardin Ostraval Ravenholt Jastrel Salvane Corisand
  Pirenza Quorvel Veydrin Wendlecot Fendrake Kelmarsh Brannoch Kestrane Tiberon Boost::headers)
# The seeding of a start folder: the default USB machine's profile, the seeded machine over it and the
# sample job (scripts/run's run/, and the tests that print the sample job as a newcomer does).
add_executable(seed_start_folder ${PIPELINE_DIR}/seed_start_folder.cpp)
target_link_libraries(seed_start_folder PRIVATE PipelineSupport)
target_compile_definitions(seed_start_folder PRIVATE
  PRINTER_SEED_PROFILE="${PROJECT_SOURCE_DIR}/tests/fixtures/machines/usb3-default")
# The Qt front end's pictures that the seeding copies (none in a build without the Qt front end).
target_compile_definitions(PipelineSupport PRIVATE PRINTER_QT_IMAGES="${PRINTER_QT_IMAGES_ROOT}")
if(TARGET QtImages)
  add_dependencies(seed_start_folder QtImages)
endif()
