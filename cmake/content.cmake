# Content generation: every source under content/ becomes a C++ table source in the
# build tree, written by the zorvan-data tool at build time. Each function below adds
# one generation step; the step reruns when its source, any file the source refers to
# (through the depfile the tool writes) or the tool itself changes, and only the
# tables made from that source are recompiled. The generated sources of one content
# folder form a static library zorvan-content-<folder>, which the zorvan-content
# interface library hands on to the core.
#
# Paths are relative to the calling CMakeLists.txt. NAME arguments are the C++ names
# of the tables. HEADER names a header (relative to the source root, e.g.
# assets/data/art_streams.h) that the generated source includes, so the compiler
# checks the table against its declaration. See content/README.md.

set(ZORVAN_CONTENT_ENV ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)

# The library that collects this folder's generated tables.
function(_zorvan_content_library out_var)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "-" id "${rel}")
    set(lib zorvan-content-${id})
    if(NOT TARGET ${lib})
        add_library(${lib} STATIC)
        target_include_directories(${lib} PRIVATE ${CMAKE_SOURCE_DIR})
        target_link_libraries(zorvan-content INTERFACE ${lib})
    endif()
    set(${out_var} ${lib} PARENT_SCOPE)
endfunction()

function(_zorvan_source_path out_var file)
    if(IS_ABSOLUTE "${file}")
        set(${out_var} "${file}" PARENT_SCOPE)
    else()
        set(${out_var} "${CMAKE_CURRENT_SOURCE_DIR}/${file}" PARENT_SCOPE)
    endif()
endfunction()

# One run of zorvan-data producing generated/<base>.cpp.
function(_zorvan_generate base)
    cmake_parse_arguments(G "" "HEADER" "ARGS;DEPENDS;NAMES" ${ARGN})
    # Every table name made so far, so that a placeholder is only made for art that no
    # other source supplies (content/art is processed last).
    set_property(GLOBAL APPEND PROPERTY ZORVAN_CONTENT_TABLES ${base} ${G_NAMES})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
    file(MAKE_DIRECTORY ${dir})
    set(out ${dir}/${base}.cpp)
    set(dep ${dir}/${base}.d)
    if(G_HEADER)
        list(APPEND G_ARGS --header ${G_HEADER})
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    add_custom_command(OUTPUT ${out}
        COMMAND ${ZORVAN_CONTENT_ENV} $<TARGET_FILE:zorvan-data> ${G_ARGS} --out ${out} --depfile ${dep}
        DEPENDS zorvan-data ${G_DEPENDS}
        DEPFILE ${dep}
        COMMENT "Content ${rel}: ${base}"
        VERBATIM)
    _zorvan_content_library(lib)
    target_sources(${lib} PRIVATE ${out})
endfunction()

# Options shared by everything that writes pattern art.
#   XOR            tile-art stream in XOR mode
#   UNCOMPRESSED   raw 32-byte patterns instead of a tile-art stream
#   EXACT n        exactly n patterns: fewer are padded with empty ones, more fail
#   LIMIT n        at most n patterns
#   BLANK_FIRST    pattern 0 is blank (art that loads at pattern 0 under a cleared plane):
#                  a picture whose first cell is drawn fails; a map's own patterns start
#                  with the blank one
macro(_zorvan_art_args)
    if(A_XOR)
        list(APPEND args --xor)
    endif()
    if(A_UNCOMPRESSED)
        list(APPEND args --art-format patterns)
    endif()
    if(A_BLANK_FIRST)
        list(APPEND args --blank-first)
    endif()
    if(DEFINED A_EXACT)
        list(APPEND args --exact ${A_EXACT})
    endif()
    if(DEFINED A_LIMIT)
        list(APPEND args --limit ${A_LIMIT})
    endif()
endmacro()

# zorvan_tile_art(NAME <name> [PNG <file>] [LINE n] [DEDUP] [XOR] [UNCOMPRESSED]
#                 [EXACT n] [LIMIT n] [BLANK_FIRST] [PLACEHOLDER] [HEADER h])
# Patterns from an indexed PNG, its 8x8 cells left to right, top to bottom (DEDUP keeps
# only the first of identical cells). Without PNG, or with PLACEHOLDER when the PNG does
# not exist yet, the stream is generated as EXACT placeholder patterns; adding the PNG
# later reruns the configuration by itself.
function(zorvan_tile_art)
    cmake_parse_arguments(A "XOR;DEDUP;UNCOMPRESSED;PLACEHOLDER;BLANK_FIRST" "NAME;PNG;LINE;EXACT;LIMIT;HEADER" "" ${ARGN})
    set(args tile-art --name ${A_NAME})
    set(depends)
    if(A_PNG)
        _zorvan_source_path(png ${A_PNG})
    endif()
    if(NOT A_PNG OR (A_PLACEHOLDER AND NOT EXISTS ${png}))
        if(NOT DEFINED A_EXACT)
            message(FATAL_ERROR "zorvan_tile_art(${A_NAME}): a placeholder needs EXACT")
        endif()
        list(APPEND args --placeholder)
        if(A_PNG)
            get_filename_component(png_dir ${png} DIRECTORY)
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${png_dir})
        endif()
    else()
        list(APPEND args --png ${png})
        list(APPEND depends ${png})
        if(DEFINED A_LINE)
            list(APPEND args --line ${A_LINE})
        endif()
        if(A_DEDUP)
            list(APPEND args --dedup)
        endif()
    endif()
    _zorvan_art_args()
    _zorvan_generate(${A_NAME} ARGS ${args} DEPENDS ${depends} HEADER ${A_HEADER})
    if(NOT A_UNCOMPRESSED)
        set_property(GLOBAL APPEND PROPERTY ZORVAN_SHEET_TABLES "${A_NAME} tile-art")
    endif()
endfunction()

# Whether a table of this name is already made by some content source.
function(zorvan_table_defined name out_var)
    get_property(tables GLOBAL PROPERTY ZORVAN_CONTENT_TABLES)
    if(name IN_LIST tables)
        set(${out_var} TRUE PARENT_SCOPE)
    else()
        set(${out_var} FALSE PARENT_SCOPE)
    endif()
endfunction()

# zorvan_patterns(...): zorvan_tile_art with UNCOMPRESSED.
function(zorvan_patterns)
    zorvan_tile_art(${ARGN} UNCOMPRESSED)
endfunction()

# zorvan_plane_map(MAP_NAME <name> PNG <file> [BASE n] [LINE n] [PRIORITY] [FLIPS]
#                  [COMPRESS] [ART_NAME <name> [XOR] [UNCOMPRESSED] [EXACT n] [LIMIT n]]
#                  [PATTERNS_PNG <file>] [BLANK_FIRST] [HEADER h])
# A row-major map of big-endian name-table words, one per 8x8 cell of the PNG: pattern
# number BASE + n, palette LINE, PRIORITY bit. The patterns are the PNG's own distinct
# cells (written as ART_NAME; FLIPS also matches mirrored cells), or the cells of
# PATTERNS_PNG, in which every map cell must appear. COMPRESS packs the map in the
# sliding-window format.
function(zorvan_plane_map)
    cmake_parse_arguments(A "PRIORITY;FLIPS;COMPRESS;XOR;UNCOMPRESSED;BLANK_FIRST" "MAP_NAME;PNG;BASE;LINE;ART_NAME;PATTERNS_PNG;EXACT;LIMIT;HEADER" "" ${ARGN})
    _zorvan_source_path(png ${A_PNG})
    set(args plane-map --map-name ${A_MAP_NAME} --png ${png})
    set(depends ${png})
    foreach(opt BASE LINE)
        if(DEFINED A_${opt})
            string(TOLOWER ${opt} o)
            list(APPEND args --${o} ${A_${opt}})
        endif()
    endforeach()
    foreach(flag PRIORITY FLIPS COMPRESS)
        if(A_${flag})
            string(TOLOWER ${flag} f)
            list(APPEND args --${f})
        endif()
    endforeach()
    if(A_ART_NAME)
        list(APPEND args --art-name ${A_ART_NAME})
    endif()
    if(A_PATTERNS_PNG)
        _zorvan_source_path(art ${A_PATTERNS_PNG})
        list(APPEND args --patterns-png ${art})
        list(APPEND depends ${art})
    endif()
    _zorvan_art_args()
    _zorvan_generate(${A_MAP_NAME} ARGS ${args} DEPENDS ${depends} HEADER ${A_HEADER} NAMES ${A_ART_NAME})
    if(A_ART_NAME AND NOT A_UNCOMPRESSED)
        set_property(GLOBAL APPEND PROPERTY ZORVAN_SHEET_TABLES "${A_ART_NAME} tile-art")
    endif()
endfunction()

# zorvan_palette(NAME <name> SOURCE <file.png|file.json> COUNT n [HEADER h])
# COUNT big-endian colour words from a PNG's palette or a JSON palette source.
function(zorvan_palette)
    cmake_parse_arguments(A "" "NAME;SOURCE;COUNT;HEADER" "" ${ARGN})
    _zorvan_source_path(src ${A_SOURCE})
    _zorvan_generate(${A_NAME} ARGS palette --name ${A_NAME} --src ${src} --count ${A_COUNT}
        DEPENDS ${src} HEADER ${A_HEADER})
endfunction()

# zorvan_sprite(SOURCE <file.json> [MAPPINGS_NAME n] [ART_NAME n [XOR] [UNCOMPRESSED]
#               [EXACT n] [LIMIT n]] [ANIM_NAME n] [CUES_NAME n] [HEADER h])
# Sprite mappings, patterns, animation scripts and pattern cues from a sprite sheet and
# its JSON frame list (format in content/README.md).
function(zorvan_sprite)
    cmake_parse_arguments(A "XOR;UNCOMPRESSED" "SOURCE;MAPPINGS_NAME;ART_NAME;ANIM_NAME;CUES_NAME;EXACT;LIMIT;HEADER" "" ${ARGN})
    _zorvan_source_path(src ${A_SOURCE})
    set(args sprite --src ${src})
    set(base)
    foreach(kind MAPPINGS ART ANIM CUES)
        if(A_${kind}_NAME)
            string(TOLOWER ${kind} k)
            list(APPEND args --${k}-name ${A_${kind}_NAME})
            if(NOT base)
                set(base ${A_${kind}_NAME})
            endif()
        endif()
    endforeach()
    _zorvan_art_args()
    _zorvan_generate(${base} ARGS ${args} DEPENDS ${src} HEADER ${A_HEADER}
        NAMES ${A_MAPPINGS_NAME} ${A_ART_NAME} ${A_ANIM_NAME} ${A_CUES_NAME})
    if(A_ART_NAME)
        set(kind tile-art)
        if(A_UNCOMPRESSED)
            set(kind patterns)
        endif()
        if(NOT A_UNCOMPRESSED)
            set_property(GLOBAL APPEND PROPERTY ZORVAN_SHEET_TABLES "${A_ART_NAME} tile-art")
        endif()
        if(A_MAPPINGS_NAME)
            set(cues nullptr)
            if(A_CUES_NAME)
                set(cues ${A_CUES_NAME})
            endif()
            set_property(GLOBAL APPEND PROPERTY ZORVAN_SHEET_TABLES "${A_MAPPINGS_NAME} mappings ${A_ART_NAME} ${kind} ${cues}")
        endif()
    endif()
endfunction()

# zorvan_window_icon(NAME <name> PNG <file> [HEADER h]): a 16x16 indexed PNG as 768
# bytes of RGB.
function(zorvan_window_icon)
    cmake_parse_arguments(A "" "NAME;PNG;HEADER" "" ${ARGN})
    _zorvan_source_path(png ${A_PNG})
    _zorvan_generate(${A_NAME} ARGS icon --name ${A_NAME} --png ${png} DEPENDS ${png} HEADER ${A_HEADER})
endfunction()

# zorvan_demos(SOURCE <manifest.json> [HEADER h]): the demo streams and DemoTable.
function(zorvan_demos)
    cmake_parse_arguments(A "" "SOURCE;HEADER" "" ${ARGN})
    _zorvan_source_path(src ${A_SOURCE})
    _zorvan_generate(DemoTable ARGS demos --src ${src} DEPENDS ${src} HEADER ${A_HEADER})
endfunction()

# zorvan_collision_shapes(PNG <file> [ANGLES <file.json>] [HEADER h]): CollisionHeights,
# CollisionWidths and CollisionAngles from the drawn shapes.
function(zorvan_collision_shapes)
    cmake_parse_arguments(A "" "PNG;ANGLES;HEADER" "" ${ARGN})
    _zorvan_source_path(png ${A_PNG})
    set(args collision --png ${png})
    set(depends ${png})
    if(A_ANGLES)
        _zorvan_source_path(angles ${A_ANGLES})
        list(APPEND args --angles ${angles})
        list(APPEND depends ${angles})
    endif()
    _zorvan_generate(CollisionShapes ARGS ${args} DEPENDS ${depends} HEADER ${A_HEADER})
endfunction()

# The table of art that zorvan-sheet can show, written once every content folder has
# been read: each tile-art stream by name, each table of raw patterns registered as
# "<name> patterns <count> <per row>", and each sprite's mappings with its art.
function(_zorvan_sheet_registry)
    if(NOT TARGET zorvan-sheet)
        return()
    endif()
    get_property(entries GLOBAL PROPERTY ZORVAN_SHEET_TABLES)
    # Art-list streams are tile-art whatever made them.
    get_property(tables GLOBAL PROPERTY ZORVAN_CONTENT_TABLES)
    foreach(name ${tables})
        if(name MATCHES "^ArtList[0-9]+_[0-9]+Art$" AND NOT "${name} tile-art" IN_LIST entries)
            list(APPEND entries "${name} tile-art")
        endif()
    endforeach()
    set(declarations "")
    set(rows "")
    set(declared "")
    foreach(entry ${entries})
        separate_arguments(f UNIX_COMMAND "${entry}")
        list(GET f 0 name)
        list(GET f 1 kind)
        set(names ${name})
        if(kind STREQUAL "mappings")
            list(GET f 2 art)
            list(GET f 3 art_kind)
            list(GET f 4 cues)
            list(APPEND names ${art})
            if(NOT cues STREQUAL "nullptr")
                list(APPEND names ${cues})
            endif()
            set(raw "false")
            if(art_kind STREQUAL "patterns")
                set(raw "true")
            endif()
            string(APPEND rows "    {\"${name}\", ${name}, ${art}, ${raw}, ${cues}, 0, 0},\n")
        elseif(kind STREQUAL "patterns")
            # "<name> patterns <count> <per row>": a table of raw patterns
            list(GET f 2 count)
            list(GET f 3 per_row)
            string(APPEND rows "    {\"${name}\", nullptr, ${name}, true, nullptr, ${count}, ${per_row}},\n")
        else()
            string(APPEND rows "    {\"${name}\", nullptr, ${name}, false, nullptr, 0, 0},\n")
        endif()
        foreach(n ${names})
            if(NOT n IN_LIST declared)
                list(APPEND declared ${n})
                string(APPEND declarations "extern const uint8_t ${n}[];\n")
            endif()
        endforeach()
    endforeach()
    set(file ${CMAKE_BINARY_DIR}/tools/sheet_tables.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "// Generated: the art that zorvan-sheet can show.\n#include \"sheet/sheet_tables.h\"\n\n${declarations}\nconst SheetTable kSheetTables[] = {\n${rows}    {nullptr, nullptr, nullptr, false, nullptr, 0, 0},\n};\n" @ONLY)
    target_sources(zorvan-sheet PRIVATE ${file})
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _zorvan_sheet_registry)
