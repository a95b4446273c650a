find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# What every source file is compiled with.
add_library(horde_settings INTERFACE)
target_include_directories(horde_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(horde_settings INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_EXPLICIT_CTOR)
target_link_libraries(horde_settings INTERFACE fmt::fmt glm::glm)

# Third-party headers only, so that editing our own never invalidates the precompiled header.
set(HORDE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/geometric.hpp> <glm/mat3x3.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# horde_library(<folder> [<private dependency>...]): every source file under src/<folder> as horde_<folder>.
# They are object libraries because components register themselves by name, and nothing else may refer to them.
function(horde_library folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(horde_${folder} INTERFACE)
        return()
    endif()
    add_library(horde_${folder} OBJECT ${sources})
    target_link_libraries(horde_${folder} PUBLIC horde_settings PRIVATE ${ARGN})
    # The module is position-independent code, which cannot use a header precompiled for an executable.
    if(folder STREQUAL engine OR folder STREQUAL hotupdate)
        target_precompile_headers(horde_${folder} PRIVATE ${HORDE_COMMON_HEADERS})
    else()
        target_precompile_headers(horde_${folder} REUSE_FROM horde_engine)
    endif()
endfunction()
