# How a folder of src/ becomes a target, and where the results lie.

set(framework Frameworks/Qoz.framework/Versions/${PROJECT_VERSION})
set(QOZ_FRAMEWORK_DIR ${PROJECT_BINARY_DIR}/${framework})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${QOZ_FRAMEWORK_DIR})

# Relative search paths let the build folder be moved whole. They are spelled out because CMake would cut its own
# short at ".framework".
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_INSTALL_RPATH $ORIGIN $ORIGIN/../${framework})

# qoz_add_module(<name> [SHARED] [PUBLIC <target>...] [PRIVATE <target>...] [PACKAGES <pkg-config name>...])
#
# Makes a library of the sources in the current folder and in those of its subfolders that are no module themselves.
# Headers are included by their path below src/, yet a module sees only the folders of the modules it links:
# an include that reaches for a higher floor does not compile.
function(qoz_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED" "" "PUBLIC;PRIVATE;PACKAGES")
    qoz_collect_sources(sources)
    if(arg_SHARED)
        add_library(${name} SHARED ${sources})
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    else()
        add_library(${name} STATIC ${sources})
        set_property(GLOBAL APPEND PROPERTY QOZ_STATIC_MODULES ${name})
    endif()

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/floors/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})

    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    foreach(package IN LISTS arg_PACKAGES)
        qoz_find_package(${package})
        target_link_libraries(${name} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

# Defines the target PkgConfig::<package>.
function(qoz_find_package package)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    # On its first run CMake moves the folders of "-isystem" flags (libzmq has one) from the flags to the include
    # folders, but it caches them unmoved, and later runs build the target from the cache. Caching what the first run
    # used keeps every configuration alike, so that the second one doesn't rebuild half of the program.
    foreach(list IN ITEMS INCLUDE_DIRS CFLAGS_OTHER)
        set(${package}_${list} "${${package}_${list}}" CACHE INTERNAL "")
    endforeach()
endfunction()

function(qoz_collect_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cc)
    file(GLOB nested */CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        get_filename_component(folder ${list_file} DIRECTORY)
        file(GLOB_RECURSE foreign ${folder}/*.cc)
        list(REMOVE_ITEM sources ${foreign})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Has a program hold and export every function of the modules it links, since some are only looked up by name.
function(qoz_export_modules program)
    get_property(modules GLOBAL PROPERTY QOZ_STATIC_MODULES)
    list(JOIN modules "," modules)
    set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${modules}")
endfunction()

# Adds every subfolder that has a CMakeLists.txt.
function(qoz_add_subdirectories)
    file(GLOB nested CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        get_filename_component(folder ${list_file} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Embeds each glsl/<name>.glsl of the current folder as the text `qoz::glsl::<name>`, which the module's sources find
# in "<folder>/Glsl.h".
function(qoz_embed_glsl module)
    file(GLOB files CONFIGURE_DEPENDS glsl/*.glsl)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    set(texts "")
    foreach(file IN LISTS files)
        get_filename_component(name ${file} NAME_WE)
        file(READ ${file} text)
        string(APPEND texts "constexpr char ${name}[] = R\"glsl(${text})glsl\";\n")
    endforeach()

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    file(CONFIGURE OUTPUT embedded/${folder}/Glsl.h CONTENT "#pragma once\nnamespace qoz::glsl {\n@texts@}\n" @ONLY)
    target_include_directories(${module} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded)
endfunction()
