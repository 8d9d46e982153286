# Helpers that turn the folder layout into targets, so that adding a source file,
# a test file, a benchmark or a fuzz target never needs an edit here.

# orvel_module(<folder> [deps...]): src/<folder>/*.cpp becomes the static library
# orvel_<folder>; an empty folder gives an interface library so dependants still link.
function(orvel_module name)
    file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    set(_deps)
    foreach(_d IN LISTS ARGN)
        if(_d MATCHES "^orvel_")
            list(APPEND _deps ${_d})
        else()
            list(APPEND _deps orvel_${_d})
        endif()
    endforeach()
    if(_srcs)
        add_library(orvel_${name} STATIC ${_srcs})
        target_include_directories(orvel_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(orvel_${name} PUBLIC ${_deps})
    else()
        add_library(orvel_${name} INTERFACE)
        target_include_directories(orvel_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(orvel_${name} INTERFACE ${_deps})
    endif()
endfunction()

# The library a test folder, benchmark or fuzz file exercises: orvel_<prefix> when that
# module exists (tests/persist, bench/persist_xml.cpp, fuzz/values_text.cpp), else every
# library. Linking only what is exercised keeps one half-built module from blocking the rest.
function(orvel_library_for prefix out)
    # Screens are tested through the whole application (CalcApplication on the scripted
    # host), so the screen folders link the user-interface core.
    if(prefix STREQUAL "modes" OR prefix STREQUAL "apps")
        set(${out} orvel_core orvel_ui PARENT_SCOPE)
    elseif(TARGET orvel_${prefix})
        set(${out} orvel_${prefix} PARENT_SCOPE)
    else()
        set(${out} orvel_core orvel_ui PARENT_SCOPE)
    endif()
endfunction()

function(orvel_prefix file out)
    get_filename_component(_name ${file} NAME_WE)
    string(REGEX REPLACE "_.*$" "" _prefix ${_name})
    set(${out} ${_prefix} PARENT_SCOPE)
endfunction()

# GoogleTest for a cross build: Debian packages no Windows build of it, so its sources
# (/usr/src/googletest, from libgtest-dev) are built with the cross compiler.
function(orvel_cross_gtest)
    set(_src /usr/src/googletest)
    if(NOT EXISTS ${_src}/CMakeLists.txt)
        message(FATAL_ERROR "GoogleTest sources missing at ${_src} (install libgtest-dev)")
    endif()
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # On Windows GoogleTest takes the system's threads, not its pthread code.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(${_src} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    foreach(_lib gtest gtest_main gmock)
        if(NOT TARGET GTest::${_lib})
            add_library(GTest::${_lib} ALIAS ${_lib})
        endif()
    endforeach()
endfunction()

# Test files a cross build leaves out: they start programs of the build machine or use
# what only POSIX has (pipes, terminals, links); those named *_posix_test.cpp and these.
set(ORVEL_HOST_ONLY_TESTS cli_test.cpp keys_tool_test.cpp)
set(ORVEL_HOST_ONLY_TEST_FOLDERS skingen)
# Cases left out of the Windows run because their reference or expected digits come from the
# C library's own functions, and mingw-w64's (x87-based cos near pi/2, acos near 1, long
# double complex asin) are less accurate than glibc's: on Windows they would judge the
# library, not the calculator. They run in every native build.
set(ORVEL_WINDOWS_LIBM_CASES
    ComplexFunctions.Results
    Accuracy.ComplexFunctionsAgreeWithTextbookValues
    Accuracy.RealArgumentsOnTheCuts
    ComplexAccuracy.AgreesWithLongDoubleReferenceOnGrid
    # The accuracy table's bounds (4e-16 and the ulp bounds) hold with glibc's functions;
    # with mingw-w64's the worst cases reach about 7e-16.
    AccuracyTable.EveryFunctionWithinItsBound
    BranchCuts.ReciprocalInversesAreTheirIdentitiesOnAndOffTheCuts)

# tests/<folder>/*.cpp becomes test_<folder>, run through CTest.
function(orvel_tests)
    if(CMAKE_CROSSCOMPILING)
        orvel_cross_gtest()
    else()
        find_package(GTest REQUIRED)
    endif()
    include(GoogleTest)
    file(GLOB _dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*)
    foreach(_dir IN LISTS _dirs)
        if(NOT IS_DIRECTORY ${_dir})
            continue()
        endif()
        get_filename_component(_name ${_dir} NAME)
        # The port's tests need the port, which is built only where Qt 6 is.
        if(_name STREQUAL "qt" AND NOT TARGET orvel_qt)
            continue()
        endif()
        file(GLOB _srcs CONFIGURE_DEPENDS ${_dir}/*.cpp)
        if(CMAKE_CROSSCOMPILING)
            if(_name IN_LIST ORVEL_HOST_ONLY_TEST_FOLDERS)
                continue()
            endif()
            list(FILTER _srcs EXCLUDE REGEX "_posix_test\\.cpp$")
            foreach(_skip IN LISTS ORVEL_HOST_ONLY_TESTS)
                list(FILTER _srcs EXCLUDE REGEX "/${_skip}$")
            endforeach()
        endif()
        if(NOT _srcs)
            continue()
        endif()
        add_executable(test_${_name} ${_srcs})
        target_include_directories(test_${_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
        orvel_library_for(${_name} _lib)
        target_link_libraries(test_${_name} PRIVATE ${_lib} GTest::gtest GTest::gtest_main GTest::gmock)
        target_compile_definitions(test_${_name} PRIVATE ORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
        if(CMAKE_CROSSCOMPILING)
            # One CTest test per program, run through the emulator (Wine): listing every
            # case would start Wine once per case.
            list(JOIN ORVEL_WINDOWS_LIBM_CASES ":" _left_out)
            add_test(NAME test_${_name} COMMAND test_${_name} --gtest_filter=-${_left_out}
                     WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
        else()
            gtest_discover_tests(test_${_name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
        endif()
    endforeach()
endfunction()

# bench/*.cpp: each file becomes bench_<name>.
function(orvel_benchmarks)
    find_package(benchmark REQUIRED)
    file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
    foreach(_src IN LISTS _srcs)
        get_filename_component(_name ${_src} NAME_WE)
        orvel_prefix(${_src} _prefix)
        if(_prefix STREQUAL "qt" AND NOT TARGET orvel_qt)
            continue()
        endif()
        add_executable(bench_${_name} ${_src})
        orvel_library_for(${_prefix} _lib)
        target_link_libraries(bench_${_name} PRIVATE ${_lib} benchmark::benchmark_main)
        target_compile_definitions(bench_${_name} PRIVATE ORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    endforeach()
endfunction()

# fuzz/*.cpp: each file becomes fuzz_<name> with libFuzzer's main.
function(orvel_fuzzers)
    file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
    foreach(_src IN LISTS _srcs)
        get_filename_component(_name ${_src} NAME_WE)
        add_executable(fuzz_${_name} ${_src})
        orvel_prefix(${_src} _prefix)
        orvel_library_for(${_prefix} _lib)
        target_link_libraries(fuzz_${_name} PRIVATE ${_lib})
        target_compile_definitions(fuzz_${_name} PRIVATE ORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
        target_link_options(fuzz_${_name} PRIVATE -fsanitize=fuzzer)
    endforeach()
endfunction()
