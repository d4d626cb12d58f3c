# The pipeline harness library (test code, never linked by a deliverable), shared by the tests, the
# program print_to_emulator and the benchmark, which print through the RIP-job print processes; a
# benchmark-only build includes it from bench/Pipeline.
set(PIPELINE_DIR ${PROJECT_SOURCE_DIR}/tests/Pipeline)
add_library(PipelineSupport STATIC ${PIPELINE_DIR}/PipelineMachine.cpp ${PIPELINE_DIR}/PipelineDriver.cpp
  ${PIPELINE_DIR}/PipelineDecoder.cpp ${PIPELINE_DIR}/PipelinePrinter.cpp ${PIPELINE_DIR}/PipelineQueue.cpp)
target_include_directories(PipelineSupport PUBLIC ${PIPELINE_DIR})
target_link_libraries(PipelineSupport PUBLIC Osmiral Mirrowen Ashcombe Orsolet Vandrel Wolverd Quintara Umbrisk Tarnovel Tessaline Fallowmere Dravik Ferrand
  Ulvane CyAPI Brisquet Strathen Gorlestan Emulator Belcaster Ebbardin Ostraval Ravenholt Jastrel Salvane Corisand
  Pirenza Quorvel Veydrin Wendlecot Fendrake Kelmarsh Brannoch Kestrane Tiberon Boost::headers)
