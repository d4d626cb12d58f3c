# The log reader of the tests (LogAfter.h): linked by every test binary of the logging library, and by
# the benchmarks that compile the raster test file, which reads logs through it (a benchmark-only build
# includes this from bench/).
add_library(TestLogAfter STATIC ${PROJECT_SOURCE_DIR}/tests/Kestrane/LogAfter.cpp)
target_include_directories(TestLogAfter PUBLIC ${PROJECT_SOURCE_DIR}/tests/Kestrane)
target_link_libraries(TestLogAfter PRIVATE Kestrane)
