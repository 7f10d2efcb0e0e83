# One interface target carries the language level, the warnings and the strict Qt defines.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

add_library(qv_common INTERFACE)
target_compile_options(qv_common INTERFACE -Wall -Wextra -Werror -Wno-error=deprecated-declarations
  # GCC 12 reports std::optional<QString> copies as maybe-uninitialized (a known false positive).
  -Wno-maybe-uninitialized)
target_compile_definitions(qv_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER)
target_include_directories(qv_common INTERFACE ${PROJECT_SOURCE_DIR})

# qv_add_library(name DIR dir [GUI] DEPS ...): a static library of every .cpp in dir.
function(qv_add_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h ${A_DIR}/*.qrc)
  file(GLOB cpps CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(cpps)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC qv_common ${A_DEPS})
  else()
    # A folder with no sources yet still links as a library.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE qv_common ${A_DEPS})
  endif()
endfunction()
