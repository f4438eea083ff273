# Build helpers shared by every folder. Each subsystem folder owns a CMakeLists.txt of its own,
# so adding a subsystem never touches the files of another.

# Adds every direct subfolder of DIR that has a CMakeLists.txt, in name order.
function(singback_add_subdirs dir)
  file(GLOB children RELATIVE ${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${dir}/${child} ${CMAKE_BINARY_DIR}/${dir}/${child})
    endif()
  endforeach()
endfunction()

# Every library target whose name starts with PREFIX becomes part of the umbrella target.
function(singback_link_all umbrella prefix)
  get_property(all GLOBAL PROPERTY SINGBACK_LIBRARIES)
  foreach(lib ${all})
    string(FIND ${lib} ${prefix} pos)
    if(pos EQUAL 0)
      target_link_libraries(${umbrella} INTERFACE ${lib})
    endif()
  endforeach()
endfunction()

# singback_library(NAME [DEPS ...]): a static library of every .cpp in the calling folder.
# Headers are included as "folder/Header.h" relative to the layer root (engine/ or game/).
function(singback_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  target_include_directories(${name} PUBLIC ${layer})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY SINGBACK_LIBRARIES ${name})
endfunction()

# singback_test(NAME [NO_LEAK_CHECK] [LIBS ...]): a GoogleTest executable of every .cpp in the
# calling folder, registered with CTest test by test. NO_LEAK_CHECK is for tests that open a real
# video device: its drivers are loaded at run time and keep allocations that outlive them, which
# the sanitizer build would report as our leaks.
function(singback_test name)
  cmake_parse_arguments(ARG "NO_LEAK_CHECK" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE SINGBACK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             SINGBACK_CONTENT_DIR="${SINGBACK_CONTENT_DIR}")
  if(SINGBACK_SANITIZE)
    # libsndfile leaves libvorbis's header state behind when it refuses some damaged Ogg files
    # (the audio header tests compare with its verdict on such files): the library's leak, not
    # ours, so that one is not reported.
    set(suppressions ${CMAKE_CURRENT_BINARY_DIR}/${name}_leak_suppressions.cpp)
    file(WRITE ${suppressions}
         "extern \"C\" const char* __lsan_default_suppressions() { return \"leak:vorbis_info_init\\n\"; }\n")
    target_sources(${name} PRIVATE ${suppressions})
  endif()
  if(ARG_NO_LEAK_CHECK AND SINGBACK_SANITIZE)
    set(options ${CMAKE_CURRENT_BINARY_DIR}/${name}_sanitizer_options.cpp)
    file(WRITE ${options}
         "extern \"C\" const char* __asan_default_options() { return \"detect_leaks=0\"; }\n")
    target_sources(${name} PRIVATE ${options})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()

# singback_bench(NAME SOURCE [LIBS ...]): one Google Benchmark executable per measured path.
function(singback_bench name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE SINGBACK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             SINGBACK_CONTENT_DIR="${SINGBACK_CONTENT_DIR}")
endfunction()
