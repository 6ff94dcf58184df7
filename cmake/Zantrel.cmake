# Every library of the program is built once per flavour:
#   mac -> the zantrel_plus program, win -> the ZantrelPlus program.
# The flavour is a compile-time definition, never a host OS macro.
set(ZANTREL_FLAVOURS mac win)

function(zantrel_flavour_definitions target flavour)
  if(flavour STREQUAL "win")
    target_compile_definitions(${target} PUBLIC ZANTREL_WINDOWS=1)
  else()
    target_compile_definitions(${target} PUBLIC ZANTREL_WINDOWS=0)
  endif()
endfunction()

# zantrel_library(<name> SOURCES ... [LIBS <other zantrel libs>] [QT <extra Qt libs>] [OPENCV])
# creates <name>_mac and <name>_win static libraries.
function(zantrel_library name)
  cmake_parse_arguments(ZL "OPENCV" "" "SOURCES;LIBS;QT" ${ARGN})
  foreach(f IN LISTS ZANTREL_FLAVOURS)
    set(t ${name}_${f})
    add_library(${t} STATIC ${ZL_SOURCES})
    zantrel_flavour_definitions(${t} ${f})
    target_include_directories(${t} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${t} PUBLIC Qt5::Core Qt5::Gui Qt5::Widgets)
    foreach(q IN LISTS ZL_QT)
      target_link_libraries(${t} PUBLIC Qt5::${q})
    endforeach()
    foreach(l IN LISTS ZL_LIBS)
      target_link_libraries(${t} PUBLIC ${l}_${f})
    endforeach()
    if(ZL_OPENCV)
      target_include_directories(${t} PUBLIC ${OpenCV_INCLUDE_DIRS})
      target_link_libraries(${t} PUBLIC ${OpenCV_LIBS})
    endif()
  endforeach()
endfunction()

# zantrel_test(<name> SOURCES ... LIBS ... [FLAVOURS mac win])
# One Qt Test executable per flavour, each in its own folder (tests may put
# files beside themselves), run through the harness that gives it a private
# HOME and headless Qt.
function(zantrel_test name)
  cmake_parse_arguments(ZT "" "" "SOURCES;LIBS;FLAVOURS" ${ARGN})
  if(NOT ZT_FLAVOURS)
    set(ZT_FLAVOURS ${ZANTREL_FLAVOURS})
  endif()
  foreach(f IN LISTS ZT_FLAVOURS)
    set(t test_${name}_${f})
    add_executable(${t} ${ZT_SOURCES})
    zantrel_flavour_definitions(${t} ${f})
    set_target_properties(${t} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${f}/${name})
    target_link_libraries(${t} PRIVATE testsupport_${f} Qt5::Test)
    foreach(l IN LISTS ZT_LIBS)
      target_link_libraries(${t} PRIVATE ${l}_${f})
    endforeach()
    target_compile_definitions(${t} PRIVATE
      ZANTREL_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
      ZANTREL_TEST_BUILD_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    add_test(NAME ${t}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/support/harness.sh
              ${CMAKE_BINARY_DIR}/test-output/${t} $<TARGET_FILE:${t}>)
  endforeach()
endfunction()

# zantrel_bench(<name> SOURCES ... LIBS ...): one program per flavour in bench/.
function(zantrel_bench name)
  cmake_parse_arguments(ZB "" "" "SOURCES;LIBS;FLAVOURS" ${ARGN})
  if(NOT ZB_FLAVOURS)
    set(ZB_FLAVOURS ${ZANTREL_FLAVOURS})
  endif()
  foreach(f IN LISTS ZB_FLAVOURS)
    set(t bench_${name}_${f})
    add_executable(${t} ${ZB_SOURCES})
    zantrel_flavour_definitions(${t} ${f})
    set_target_properties(${t} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    foreach(l IN LISTS ZB_LIBS)
      target_link_libraries(${t} PRIVATE ${l}_${f})
    endforeach()
  endforeach()
endfunction()
