# Contraction into fused multiply-adds would make a wage depend on the processor it was computed on.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -ffp-contract=off)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# kelvora_precompiled_headers(<name> LINK <libraries> HEADERS <headers>): a set that targets reuse.
function(kelvora_precompiled_headers name)
    cmake_parse_arguments(ARG "" "" "LINK;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(CORE_HEADERS
    <algorithm> <array> <functional> <map> <memory> <optional> <span> <unordered_map> <variant> <vector>
    <QDateTime> <QDir> <QFile> <QHash> <QObject> <QString> <QStringList>)
set(WIDGET_HEADERS ${CORE_HEADERS}
    <QApplication> <QCheckBox> <QComboBox> <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow>
    <QMdiArea> <QPainter> <QPlainTextEdit> <QPushButton> <QRadioButton> <QTabWidget> <QTableView>)

kelvora_precompiled_headers(pch_core LINK Qt6::Core HEADERS ${CORE_HEADERS})
kelvora_precompiled_headers(pch_widgets LINK Qt6::Widgets HEADERS ${WIDGET_HEADERS})
