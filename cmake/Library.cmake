# ruinfield_library(NAME FOLDER DEPS...): one static library from every source below FOLDER,
# less those in sub-folders that build libraries of their own (listed in RUINFIELD_OWN_FOLDERS).
function(ruinfield_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(own ${RUINFIELD_OWN_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/${own}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# ruinfield_tests(NAME FOLDER DEPS...): one test program from every source below FOLDER.
function(ruinfield_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/jni/")
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/KeepGlDriver.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main ${CMAKE_DL_LIBS})
  target_compile_definitions(${name} PRIVATE RUINFIELD_TEST_CONTENT="${PROJECT_SOURCE_DIR}/tests/content"
                                               RUINFIELD_CONTENT="${PROJECT_SOURCE_DIR}/content")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null")
endfunction()
