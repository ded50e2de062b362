# The layers of src/ (docs/architecture.md, "Layers: what may include what") as build targets.
#
# Every layer is an OBJECT library whose include path is a view of src/ made for it in the build
# tree: a folder holding symlinks to the src/ folders of that layer and of the layers below it,
# and nothing else. An include keeps its path from src/ ("platform/base/Debug.h"), and one that
# reaches up a layer names a file the compiler cannot find, so it does not build.
#
# Layers are declared bottom first; each sees what the earlier ones declared.

# pr_add_layer(<name> FOLDERS <folder below src>... [EXCLUDE <source>...] [SOURCES <source>...])
#   FOLDERS  the layer's own folders: their .cpp files (subfolders too) are its sources, and they
#            join the view of this layer and of every layer declared after it
#   EXCLUDE  sources of those folders that this build leaves out
#   SOURCES  sources beyond the folders' own
# Makes the OBJECT library pr_layer_<name> over pr_deps (the libraries and definitions every
# layer compiles with) and lists it in the global property PR_LAYERS.
function(pr_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE;SOURCES")
  get_property(visible GLOBAL PROPERTY PR_VISIBLE_FOLDERS)
  list(APPEND visible ${arg_FOLDERS})
  set_property(GLOBAL PROPERTY PR_VISIBLE_FOLDERS ${visible})

  set(view ${PROJECT_BINARY_DIR}/include-views/${name})
  # Made afresh each configure, so a folder taken out of a layer leaves no link behind (the
  # removal takes the links, never what they point to).
  file(REMOVE_RECURSE ${view})
  foreach(folder IN LISTS visible)
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PR_SRC_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()

  set(sources ${arg_SOURCES})
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PR_SRC_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(arg_EXCLUDE)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
  endif()

  add_library(pr_layer_${name} OBJECT ${sources})
  target_include_directories(pr_layer_${name} PRIVATE ${view})
  target_link_libraries(pr_layer_${name} PRIVATE pr_deps)
  set_property(GLOBAL APPEND PROPERTY PR_LAYERS pr_layer_${name})
endfunction()

# pr_layer_bundle(<target> <layer name>...)
# An INTERFACE library that hands the layers' objects to whatever links it, as sources of its
# own: the objects are linked whole, so every type's registration object is there whether or
# not anything names the type. Each object reaches a program once, however many bundles lead
# to it. What links a bundle sees all of src/ (programs and tests sit above every layer).
function(pr_layer_bundle target)
  add_library(${target} INTERFACE)
  foreach(layer IN LISTS ARGN)
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:pr_layer_${layer}>)
  endforeach()
  target_include_directories(${target} INTERFACE ${PR_SRC_DIR})
  target_link_libraries(${target} INTERFACE pr_deps)
endfunction()
