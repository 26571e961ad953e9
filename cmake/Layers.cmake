# corvane_layer(NAME FOLDERS ... [USES ...]) makes the library corvane_NAME from those folders of src/.
#
# A layer is given a view of src/ that holds only its own folders and inherits the views of the layers it uses,
# so an include that points upwards finds no file.
function(corvane_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    # Made anew at each configure, so that a folder that has left the layer leaves its view too.
    file(REMOVE_RECURSE ${view})
    file(MAKE_DIRECTORY ${view})

    add_library(corvane_${name} STATIC)
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        target_sources(corvane_${name} PRIVATE ${sources})
    endforeach()

    list(TRANSFORM LAYER_USES PREPEND corvane_)
    target_include_directories(corvane_${name} PUBLIC ${view})
    target_link_libraries(corvane_${name} PUBLIC ${LAYER_USES})
    corvane_precompile(corvane_${name})
endfunction()

# Precompiles the library headers that nearly every file needs, and any further ones given.
function(corvane_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <unordered_map> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> ${ARGN})
endfunction()
